#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/InverseKinematics.h"
#include "engine/animation/StateMachine.h"
#include "engine/scene/Component.h"

namespace sorvane {

/// Plays a state machine on its node. Each time it is enabled it starts from its first states, whose pose it takes at
/// once; parameters and layer weights can be set at any time and are kept, but for triggers, which being disabled
/// clears. Setting a parameter that the machine lacks does nothing.
class Animator final : public Component {
 public:
  float speed = 1;

  /// Reach and gaze, applied over the clips.
  InverseKinematics ik;

  explicit Animator(StateMachinePtr machine);
  Animator(const Animator& original);
  ~Animator() override;

  const StateMachine& Machine() const { return *machine; }

  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  float GetFloat(std::string_view name) const;
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(std::string_view name, float value);
  /// One frame's step of following `value` with a lag of about `dampSeconds`.
  void SetFloat(std::string_view name, float value, float dampSeconds);
  void SetTrigger(std::string_view name) { SetFloat(name, 1); }
  void ResetTrigger(std::string_view name) { SetFloat(name, 0); }

  float LayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  /// During a fade, the state being entered.
  int CurrentState(int layer = 0) const;
  const std::string& CurrentStateName(int layer = 0) const;
  /// In lengths of the state's clip; it goes on past 1.
  float NormalizedTime(int layer = 0) const;

  /// Jumps to a state, by number or name.
  void Play(int state, int layer = 0, float normalizedTime = 0);
  void Play(std::string_view state, int layer = 0, float normalizedTime = 0);

  /// How far the base layer's clips carried the body this frame, in the world. Moving it is up to `OnRootMotion`.
  const Vec3& RootMotion() const { return rootMotion; }

  void OnEnable() override;
  void OnDisable() override;
  void OnAnimate() override;

 private:
  struct Playback;

  void TakePose();
  void Notify(const std::function<void(Component&)>& call) const;

  StateMachinePtr machine;
  std::vector<float> values;
  std::vector<float> layerWeights;
  std::unique_ptr<Playback> playback;
  Vec3 rootMotion;
};

}  // namespace sorvane
