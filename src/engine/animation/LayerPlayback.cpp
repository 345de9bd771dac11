/*
 * Steps one layer through its states. An advance takes at most one transition, shifts the fade
 * weights, then moves every playing state on in normalized time, gathering events and root
 * movement. `Mix` later hands the same states and weights to the pose. The list of playing states
 * is not empty, and its last entry is the current state.
 */
#include "engine/animation/LayerPlayback.h"

#include <algorithm>
#include <utility>

#include "engine/animation/PoseBinding.h"
#include "engine/scene/Time.h"

namespace sorvane {
namespace {

constexpr float faintestWeight = 0.001F;

/// Looping time is wound back by whole rounds before a float grows too coarse for it.
constexpr float mostRounds = 256;

/// Sixtieths do not add up to a clip's length exactly.
constexpr float roundingSlack = 1e-4F;

}  // namespace

void LayerPlayback::Jump(int state, float normalizedTime) {
  if (state < 0 || state >= std::ssize(layer->states)) return;
  // Replaces the whole list, which also ends any fade. Events at the very start are sent only when
  // the jump goes to time 0.
  playing = {{state, normalizedTime, 1, normalizedTime == 0}};
  settled = false;
}

float LayerPlayback::Value(std::string_view parameter) const {
  const int index = machine->IndexOf(parameter);
  return index < 0 ? 0 : (*values)[index];
}

LayerPlayback::Blend LayerPlayback::BlendOf(int state) const {
  if (layer->states.empty() || layer->states[state].clips.empty()) return {};
  const auto& points = layer->states[state].clips;
  // A single clip fills both places with a share of 0, so callers can interpolate without a
  // special case.
  if (points.size() == 1) return {points.front().clip.get(), points.front().clip.get()};

  const float value = Value(layer->states[state].blendParameter);
  // The points must be in rising order. The search leaves out the first and last, so there is a
  // pair for any value: with points at 0, 2 and 6, a value of 3 gives the pair 2 and 6 and a share
  // of 0.25.
  const auto above =
      std::find_if(points.begin() + 1, points.end() - 1, [&](const auto& point) { return point.value > value; });
  return {(above - 1)->clip.get(), above->clip.get(), InverseLerp((above - 1)->value, above->value, value)};
}

bool LayerPlayback::IsOpen(const StateMachine::Transition& transition) const {
  const std::string& current = layer->states[State()].name;
  if (!transition.from.empty() && transition.from != current) return false;
  if (transition.exitTime && NormalizedTime() < *transition.exitTime) return false;

  bool triggered = false;
  for (const StateMachine::Condition& condition : transition.conditions) {
    const int index = machine->IndexOf(condition.parameter);
    if (index < 0 || !condition.HoldsFor((*values)[index])) return false;
    triggered = triggered || machine->parameters[index].type == ParameterType::Trigger;
  }
  // A transition from any state may re-enter the current one only through a trigger; a lasting
  // condition would restart it every frame.
  return !transition.from.empty() || transition.to != current || triggered;
}

bool LayerPlayback::TakeTransition() {
  // The first open transition wins, so their order in the layer is their priority. Only the one
  // taken uses up its triggers.
  const auto open =
      std::ranges::find_if(layer->transitions, [this](const auto& transition) { return IsOpen(transition); });
  if (open == layer->transitions.end()) return false;
  for (const StateMachine::Condition& condition : open->conditions) {
    const int index = machine->IndexOf(condition.parameter);
    if (machine->parameters[index].type == ParameterType::Trigger) (*values)[index] = 0;
  }
  playing.push_back({.state = layer->IndexOf(open->to), .weight = 0});
  fadeSeconds = open->fadeSeconds;
  return true;
}

// The states being left keep their proportions among themselves, so a fade that is cut short does not jump.
void LayerPlayback::AdvanceFade(float seconds) {
  if (playing.size() == 1) return;
  const float before = playing.back().weight;
  const float after = fadeSeconds > 0 ? Clamp01(before + seconds / fadeSeconds) : 1;
  // Weights of 0.25 and 0.75 become 0.125 and 0.375 when the new state goes from 0 to 0.5, so the
  // sum stays 1. The check avoids dividing by zero once the new state has full weight.
  for (Playing& state : playing) state.weight *= before < 1 ? (1 - after) / (1 - before) : 0;
  playing.back().weight = after;
  playing.erase(std::remove_if(playing.begin(), playing.end() - 1,
                               [](const Playing& state) { return state.weight < faintestWeight; }),
                playing.end() - 1);
  if (playing.size() == 1) playing.back().weight = 1;
}

Vec3 LayerPlayback::Advance(float seconds, std::vector<std::string>& events) {
  if (layer->states.empty()) {
    settled = true;
    return {};
  }
  const bool changed = TakeTransition() || playing.size() > 1;
  AdvanceFade(seconds);

  Vec3 carried;
  for (Playing& state : playing) {
    const Blend blend = BlendOf(state.state);
    const float length = blend.first ? Lerp(blend.first->length, blend.second->length, blend.share) : 0;
    // Blended clips share one normalized time. Lengths of 1 s and 0.6 s at a share of 0.5 make a
    // round of 0.8 s, so 0.1 s is 0.125 of it. A state without clips passes a whole round each
    // frame.
    const float step = length > 0 ? seconds * layer->states[state.state].speed / length : 1;
    const float from = std::exchange(state.fresh, false) ? -roundingSlack : state.time;
    state.time += step;
    // Without this, a sum just short of 1 would hold back an exit time of 1 for another frame.
    if (std::abs(state.time - 1) < roundingSlack) state.time = 1;

    if (blend.first) {
      const AnimationClip& strongest = blend.share < 0.5F ? *blend.first : *blend.second;
      // States being left no longer send events, and of two blended clips only the stronger does.
      if (&state == &playing.back()) strongest.CollectEvents(from, state.time, events);
      const Vec3 stride = Lerp(blend.first->rootVelocity * blend.first->length,
                               blend.second->rootVelocity * blend.second->length, blend.share);
      if (strongest.loops || from < 1) carried += stride * step * state.weight;
    }
    // Whole rounds come off, so 256.25 becomes 128.25: the same place in a looping clip, and still
    // past the end of any other.
    if (state.time > mostRounds) state.time -= mostRounds / 2;
  }
  settled = !changed && !WaitsForTime();
  return carried;
}

bool LayerPlayback::WaitsForTime() const {
  const StateMachine::State& state = layer->states[State()];
  const AnimationClip* clip = BlendOf(State()).first;
  if (state.onUpdate || (clip && (clip->loops || NormalizedTime() < 1))) return true;
  return std::ranges::any_of(layer->transitions, [&](const StateMachine::Transition& transition) {
    const bool leavesHere = transition.from.empty() || transition.from == state.name;
    // An exit time that is not set compares as less than any number, so it gives nothing to wait
    // for.
    return leavesHere && (transition.exitTime > NormalizedTime() || IsOpen(transition));
  });
}

void LayerPlayback::Mix(PoseBinding& pose) const {
  for (const Playing& state : playing) {
    const Blend blend = BlendOf(state.state);
    // Its weight goes unused, so the layer lets what lies below show through by that much.
    if (!blend.first) continue;
    if (blend.share < 1) pose.Mix(*blend.first, blend.first->TimeAt(state.time), state.weight * (1 - blend.share));
    if (blend.share > 0) pose.Mix(*blend.second, blend.second->TimeAt(state.time), state.weight * blend.share);
  }
}

}  // namespace sorvane
