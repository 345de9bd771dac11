/*
 * Runs a state machine on a node, frame by frame. Setters store layer weights and the parameter
 * values that the layers read through a pointer. A frame moves the layers on, lays their poses
 * over one another and writes the result, then calls state hooks, root motion, inverse kinematics
 * and animation events in that order. Once nothing is left to change, frames are skipped until a
 * changed parameter, a layer weight, a jump or enabling wakes it.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/LayerPlayback.h"
#include "engine/animation/PoseBinding.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace sorvane {

struct Animator::Playback {
  Playback(const StateMachine& machine, std::vector<float>& values) {
    for (const StateMachine::Layer& layer : machine.layers) layers.emplace_back(machine, layer, values);
  }

  std::vector<LayerPlayback> layers;
  std::optional<PoseBinding> pose;

  /// Most animators of a scene stand still most of the time; one that rests costs nothing until it is told something.
  bool resting = false;
};

Animator::Animator(StateMachinePtr machine) : machine(std::move(machine)) {
  for (const auto& parameter : this->machine->parameters) values.push_back(parameter.initial);
  for (const auto& layer : this->machine->layers) layerWeights.push_back(layer.weight);
  playback = std::make_unique<Playback>(*this->machine, values);
}

// The layers point at their animator's own `values`, so a copy builds a new playback over its
// copied values and starts in the first states. `values` has to be initialised before `playback`.
Animator::Animator(const Animator& original)
    : Component(original),
      speed(original.speed),
      ik(original.ik),
      machine(original.machine),
      values(original.values),
      layerWeights(original.layerWeights),
      playback(std::make_unique<Playback>(*machine, values)) {}

Animator::~Animator() = default;

float Animator::GetFloat(std::string_view name) const {
  const int index = machine->IndexOf(name);
  return index < 0 ? 0 : values.at(index);
}

void Animator::SetFloat(std::string_view name, float value) {
  const int index = machine->IndexOf(name);
  // Writing the value a parameter already has does not wake a resting animator, so it may be set
  // every frame at no cost.
  if (index >= 0 && std::exchange(values.at(index), value) != value) playback->resting = false;
}

void Animator::SetFloat(std::string_view name, float value, float dampSeconds) {
  // An exponential approach: with a frame of 0.1 s and a damping of 0.1 s it covers 1 - 1/e, about
  // 63% of the gap. The snap at the end lets the value stop changing, so that the animator can
  // rest.
  const float eased = Lerp(GetFloat(name), value, dampSeconds > 0 ? 1 - std::exp(-Time::frame / dampSeconds) : 1);
  SetFloat(name, std::abs(eased - value) < pointTolerance ? value : eased);
}

float Animator::LayerWeight(int layer) const {
  return layer >= 0 && layer < std::ssize(layerWeights) ? layerWeights[layer] : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer < 0 || layer >= std::ssize(layerWeights)) return;
  layerWeights[layer] = Clamp01(weight);
  playback->resting = false;
}

int Animator::CurrentState(int layer) const { return playback->layers.at(layer).State(); }

const std::string& Animator::CurrentStateName(int layer) const {
  return machine->layers.at(layer).states.at(CurrentState(layer)).name;
}

float Animator::NormalizedTime(int layer) const { return playback->layers.at(layer).NormalizedTime(); }

void Animator::Play(int state, int layer, float normalizedTime) {
  // A layer number out of range throws, while `Jump` ignores a state number out of range.
  playback->layers.at(layer).Jump(state, normalizedTime);
  playback->resting = false;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  Play(machine->layers.at(layer).IndexOf(state), layer, normalizedTime);
}

void Animator::OnEnable() {
  // Bound anew, so that the clips' paths are looked up again in the tree as it is now.
  playback->pose.emplace(node);
  playback->resting = false;
  TakePose();
}

void Animator::OnDisable() {
  for (LayerPlayback& layer : playback->layers) layer.Jump(0, 0);
  for (std::size_t index = 0; index < values.size(); ++index) {
    if (machine->parameters[index].type == ParameterType::Trigger) values[index] = 0;
  }
}

void Animator::TakePose() {
  // A layer below full weight may blend with the rotation the node has now, which must be the
  // clips' and not one bent by the last inverse kinematics.
  ik.Undo();
  for (std::size_t layer = 0; layer < layerWeights.size(); ++layer) {
    if (layerWeights[layer] <= 0) continue;
    playback->layers[layer].Mix(*playback->pose);
    playback->pose->EndLayer(layerWeights[layer]);
  }
  playback->pose->Write();
}

void Animator::OnAnimate() {
  if (playback->resting) return;

  std::vector<std::string> events;
  for (LayerPlayback& layer : playback->layers) {
    const Vec3 carried = layer.Advance(Time::frame * speed, events);
    if (&layer == &playback->layers.front()) rootMotion = node->Rotation() * (node->WorldScale() * carried);
  }
  // Decided before the callbacks, so that one of them that changes a parameter can still wake the
  // animator. A rig keeps it awake, since goals are plain fields that can move unnoticed.
  playback->resting =
      !ik.Rigged() && rootMotion == Vec3{} && std::ranges::all_of(playback->layers, &LayerPlayback::Settled);
  TakePose();

  for (int layer = 0; layer < std::ssize(machine->layers); ++layer) {
    const auto& states = machine->layers[layer].states;
    if (!states.empty() && states[CurrentState(layer)].onUpdate) states[CurrentState(layer)].onUpdate(*this);
  }
  Notify([](Component& component) { component.OnRootMotion(); });
  if (ik.Rigged()) {
    Notify([](Component& component) { component.OnInverseKinematics(); });
    if (node) ik.Apply(*node);
  }
  for (const std::string& event : events) Notify([&](Component& component) { component.OnAnimationEvent(event); });
}

void Animator::Notify(const std::function<void(Component&)>& call) const {
  if (node) node->Notify(call);
}

}  // namespace sorvane
