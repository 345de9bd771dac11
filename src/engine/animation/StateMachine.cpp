/*
 * Builds the data for playing animations: parameters, and layers that hold states and transitions.
 * The `Add` methods append entries, and the calls chained on a transition then fill in its
 * conditions, exit time and fade. States and parameters refer to each other by name, and no name
 * is checked while building. The two `IndexOf` methods turn names into positions; a missing state
 * throws, while a missing parameter gives -1.
 */
#include "engine/animation/StateMachine.h"

namespace sorvane {
namespace {

using Transition = StateMachine::Transition;
using Test = StateMachine::Condition::Test;

Transition& Require(Transition& transition, std::string parameter, Test test, float value) {
  transition.conditions.push_back({std::move(parameter), test, value});
  return transition;
}

}  // namespace

Transition& Transition::When(std::string parameter, bool value) {
  // Bools and triggers start as 0 or 1, so true is tested as "differs from 0" and false as "equals
  // 0".
  return Require(*this, std::move(parameter), value ? Test::Differs : Test::Equals, 0);
}

Transition& Transition::WhenEquals(std::string parameter, int value) {
  // Conditions compare floats, which hold whole numbers exactly up to 16,777,216.
  return Require(*this, std::move(parameter), Test::Equals, static_cast<float>(value));
}

Transition& Transition::WhenAbove(std::string parameter, float value) {
  return Require(*this, std::move(parameter), Test::Above, value);
}

Transition& Transition::WhenBelow(std::string parameter, float value) {
  return Require(*this, std::move(parameter), Test::Below, value);
}

Transition& Transition::After(float normalizedTime) {
  exitTime = normalizedTime;
  return *this;
}

Transition& Transition::Fade(float seconds) {
  fadeSeconds = seconds;
  return *this;
}

bool StateMachine::Condition::HoldsFor(float actual) const {
  if (test == Test::Above) return actual > value;
  if (test == Test::Below) return actual < value;
  // Handles both remaining tests. For 0 against 0, Equals gives true == true and holds; Differs
  // gives true == false and does not.
  return (actual == value) == (test == Test::Equals);
}

StateMachine::State& StateMachine::Layer::AddState(std::string name, ClipPtr clip) {
  // `states` is a deque, so the returned reference stays valid while more states are appended.
  State& state = states.emplace_back(State{std::move(name)});
  if (clip) state.clips.push_back({0, std::move(clip)});
  return state;
}

StateMachine::State& StateMachine::Layer::AddBlend(std::string name, std::string parameter,
                                                   std::vector<BlendPoint> clips) {
  // The points keep the order given; nothing here sorts them.
  return states.emplace_back(State{std::move(name), std::move(clips), std::move(parameter)});
}

Transition& StateMachine::Layer::AddTransition(std::string from, std::string to) {
  return transitions.emplace_back(Transition{std::move(from), std::move(to)});
}

int StateMachine::Layer::IndexOf(std::string_view state) const {
  const auto found = std::ranges::find(states, state, &State::name);
  // Among states of the same name the first is found.
  if (found == states.end()) throw std::out_of_range(std::string("there is no animation state ").append(state));
  return static_cast<int>(found - states.begin());
}

StateMachinePtr StateMachine::Playing(const ClipPtr& clip) {
  StateMachinePtr machine = Make();
  // The base layer is still empty, so this state becomes its first, the one it starts in. `clip`
  // must not be null.
  machine->Base().AddState(clip->name, clip);
  return machine;
}

void StateMachine::AddBool(std::string name, bool initial) {
  parameters.push_back({std::move(name), ParameterType::Bool, initial ? 1.0F : 0.0F});
}

void StateMachine::AddTrigger(std::string name) { parameters.push_back({std::move(name), ParameterType::Trigger}); }

void StateMachine::AddInt(std::string name, int initial) {
  parameters.push_back({std::move(name), ParameterType::Int, static_cast<float>(initial)});
}

void StateMachine::AddFloat(std::string name, float initial) {
  parameters.push_back({std::move(name), ParameterType::Float, initial});
}

int StateMachine::IndexOf(std::string_view parameter) const {
  const auto found = std::ranges::find(parameters, parameter, &Parameter::name);
  return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

StateMachine::Layer& StateMachine::AddLayer(float weight) { return layers.emplace_back(Layer{weight}); }

}  // namespace sorvane
