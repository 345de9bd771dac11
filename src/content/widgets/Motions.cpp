/*
 * Builds the clips and state machines that open, close, pulse and turn interface nodes. Pop and
 * Slide differ only in the clips they hand to OpenClose, which wires the states and derives the
 * resting pose from the closing clip. Beacon takes the machine of Pop and adds a beating state to
 * it, so it relies on the state names given in OpenClose. Pulse and Spin play a single looping
 * clip.
 */
#include "content/widgets/Motions.h"

namespace sorvane::Motions {
namespace {

/// Long enough that a panel opened in the frame it is activated never gets there.
constexpr float closedEventDelay = 0.04F;

// Each track is copied, so `clip` keeps its curves, and the copy gets one key with the final
// value, which is scale 0 for PopOut. The length of 0.08 s leaves room for the event at 0.04 s.
ClipPtr LastPoseOf(const AnimationClip& clip) {
  ClipPtr pose = AnimationClip::Make("Closed", 2 * closedEventDelay);
  for (AnimationClip::Track track : clip.tracks) {
    track.curve = {{0, track.curve.Evaluate(clip.length)}};
    pose->tracks.push_back(std::move(track));
  }
  return pose;
}

ClipPtr PopIn(const std::string& path) {
  ClipPtr clip = AnimationClip::Make("Opening", openSeconds);
  clip->UniformScale(path, {{0, 0}, {openSeconds, 1, Ease::OutBack}});
  return clip;
}

ClipPtr PopOut(const std::string& path) {
  ClipPtr clip = AnimationClip::Make("Closing", closeSeconds);
  clip->UniformScale(path, {{0, 1}, {closeSeconds, 0, Ease::In}});
  return clip;
}

ClipPtr Beat(const std::string& path, float swell, float seconds) {
  ClipPtr clip = AnimationClip::Make("Beat", seconds, true);
  // Starts and ends at 1, so the loop has no seam; lasting 0.9 s, it peaks at 0.45 s.
  clip->UniformScale(path, {{0, 1}, {seconds / 2, swell, Ease::InOut}, {seconds, 1, Ease::InOut}});
  return clip;
}

}  // namespace

std::shared_ptr<StateMachine> OpenClose(const std::string& parameter, const ClipPtr& opening, const ClipPtr& closing,
                                        const std::string& closedEvent) {
  const ClipPtr closed = LastPoseOf(*closing);
  if (!closedEvent.empty()) closed->Event(closedEventDelay, closedEvent);

  auto machine = StateMachine::Make();
  machine->AddBool(parameter);
  StateMachine::Layer& layer = machine->Base();
  layer.AddState("Closed", closed);
  layer.AddState("Opening", opening);
  layer.AddState("Closing", closing);
  // "Opening" is also the open state: no transition here leaves it by time, so it stays until the
  // bool drops. The fades cover a change of mind halfway, when the poses of the two clips differ.
  // "Closed" needs none after "Closing", as it holds the pose that clip ends on.
  layer.AddTransition("Closed", "Opening").When(parameter);
  layer.AddTransition("Opening", "Closing").When(parameter, false).Fade(0.05F);
  layer.AddTransition("Closing", "Opening").When(parameter).Fade(0.08F);
  layer.AddTransition("Closing", "Closed").After();
  return machine;
}

std::shared_ptr<StateMachine> Pop(const std::string& parameter, const std::string& path,
                                  const std::string& closedEvent) {
  return OpenClose(parameter, PopIn(path), PopOut(path), closedEvent);
}

std::shared_ptr<StateMachine> Slide(const std::string& parameter, const std::string& path, const Vec2& away,
                                    const Vec2& home, const std::string& closedEvent) {
  const ClipPtr opening = AnimationClip::Make("Opening", openSeconds);
  opening->AnchoredPosition(path, {{0, away}, {openSeconds, home, Ease::OutBack}})
      .Opacity(path, {{0, 0}, {openSeconds / 3, 1}});
  const ClipPtr closing = AnimationClip::Make("Closing", closeSeconds);
  closing->AnchoredPosition(path, {{0, home}, {closeSeconds, away, Ease::In}})
      .Opacity(path, {{closeSeconds / 2, 1}, {closeSeconds, 0}});
  return OpenClose(parameter, opening, closing, closedEvent);
}

std::shared_ptr<StateMachine> Beacon(const std::string& parameter, const std::string& path) {
  auto machine = Pop(parameter, path);
  StateMachine::Layer& layer = machine->Base();
  layer.AddState("Beating", Beat(path, 1.18F, 0.9F));
  // The opening ends and the beat starts at scale 1, so no fade is needed between them.
  layer.AddTransition("Opening", "Beating").After();
  layer.AddTransition("Beating", "Closing").When(parameter, false);
  return machine;
}

StateMachinePtr Pulse(float swell, float seconds) { return StateMachine::Playing(Beat("", swell, seconds)); }

StateMachinePtr Spin(float secondsPerTurn) {
  const ClipPtr clip = AnimationClip::Make("Spin", secondsPerTurn, true);
  clip->Euler("", {{0, Vec3{}}, {secondsPerTurn, Vec3{0, 0, -360}}});
  return StateMachine::Playing(clip);
}

}  // namespace sorvane::Motions
