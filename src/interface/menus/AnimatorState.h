#pragma once

#include <string>
#include <vector>

#include "engine/animation/StateMachine.h"
#include "engine/scene/Ref.h"

namespace sorvane {

/// One captured parameter. A trigger has no value to keep.
struct AnimParam {
  ParameterType type = ParameterType::Bool;
  std::string paramName;
  float data = 0;

  void SetParametersToAnimator(Animator& animator) const;
};

/// A snapshot of an animator's parameters and of its first layer, which can be written back any number of times.
class AnimatorState {
 public:
  explicit AnimatorState(const Ref<Animator>& animator);

  void SetCurrentStateBack() const { Restore(normalizedTime); }
  void SetCurrentStateBackWithoutTime() const { Restore(0); }

 private:
  void Restore(float time) const;

  std::vector<AnimParam> listOfParameters;
  Ref<Animator> currentAnimator;
  int currentState;
  float normalizedTime;
};

}  // namespace sorvane
