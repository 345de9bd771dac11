/*
 * Reads an animator's parameters, current state and progress when built, and writes them back on
 * Restore. Values of the different types all pass through a float, a bool included.
 */
#include "interface/menus/AnimatorState.h"

#include "engine/animation/Animator.h"

namespace sorvane {

void AnimParam::SetParametersToAnimator(Animator& animator) const {
  if (type != ParameterType::Trigger) animator.SetFloat(paramName, data);
}

AnimatorState::AnimatorState(const Ref<Animator>& animator)
    : currentAnimator(animator), currentState(animator->CurrentState()), normalizedTime(animator->NormalizedTime()) {
  for (const StateMachine::Parameter& parameter : animator->Machine().parameters) {
    listOfParameters.push_back({parameter.type, parameter.name, animator->GetFloat(parameter.name)});
  }
}

void AnimatorState::Restore(float time) const {
  if (!currentAnimator) return;
  for (const AnimParam& parameter : listOfParameters) parameter.SetParametersToAnimator(*currentAnimator);
  // Played after the parameters are written, on layer 0: a time of 0 begins the state again, the
  // stored normalizedTime resumes it.
  currentAnimator->Play(currentState, 0, time);
}

}  // namespace sorvane
