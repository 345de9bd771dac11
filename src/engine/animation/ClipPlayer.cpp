/*
 * Moves the playing clip's normalized time on by each frame, writes its pose through a binding
 * made at the first sample, then sends the events it passed. What plays is kept as an index, so
 * adding clips does not disturb it.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>

#include "engine/animation/PoseBinding.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace sorvane {

ClipPlayer::ClipPlayer() = default;
// The binding is left out because it belongs to the original's node; the copy makes its own.
ClipPlayer::ClipPlayer(const ClipPlayer& original)
    : Component(original), states(original.states), playing(original.playing) {}
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::AddClip(ClipPtr clip) { states.push_back({std::move(clip)}); }

ClipPlayer::State& ClipPlayer::operator[](std::string_view clipName) {
  const auto found = std::ranges::find_if(states, [&](const State& state) { return state.clip->name == clipName; });
  if (found == states.end()) throw std::out_of_range(std::string("there is no clip ").append(clipName));
  return *found;
}

void ClipPlayer::Play(std::string_view clipName) {
  State& state = (*this)[clipName];
  if (state.speed > 0 && state.normalizedTime >= 1) state.normalizedTime = 0;
  playing = static_cast<int>(&state - states.data());
}

void ClipPlayer::Sample() {
  if (!Playing()) return;
  if (!binding) binding = std::make_unique<PoseBinding>(node);
  const State& state = states[playing];
  binding->Mix(*state.clip, state.clip->TimeAt(state.normalizedTime), 1);
  binding->EndLayer(1);
  binding->Write();
}

void ClipPlayer::OnAnimate() {
  if (!Playing()) return;
  State& state = states[playing];
  const float from = state.normalizedTime;
  // A clip shorter than a frame counts as one frame long, so at speed 1 it ends in a single step.
  state.normalizedTime += state.speed * Time::frame / std::max(state.clip->length, Time::frame);
  Sample();
  if (state.speed == 0) return;

  std::vector<std::string> events;
  // Events are collected after `from`, so a start at exactly 0 is moved back a little to include
  // those at time 0.
  state.clip->CollectEvents(from == 0 ? -pointTolerance : from, state.normalizedTime, events);
  // Stopping comes after the last pose was sampled, and before the events, so that a handler can
  // play another clip without it being stopped here.
  if (!state.clip->loops && (state.speed > 0 ? state.normalizedTime >= 1 : state.normalizedTime <= 0)) Stop();
  for (const std::string& event : events) {
    if (node) node->Notify([&](Component& component) { component.OnAnimationEvent(event); });
  }
}

}  // namespace sorvane
