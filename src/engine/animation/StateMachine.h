#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace sorvane {

class Animator;

enum class ParameterType { Float, Int, Bool, Trigger };

/// The states, transitions and parameters that an `Animator` plays. Many animators share one, so it is not changed once
/// it is in use.
class StateMachine {
 public:
  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    float initial = 0;
  };

  struct Condition {
    enum class Test { Equals, Differs, Above, Below };
    std::string parameter;
    Test test = Test::Equals;
    float value = 1;

    bool HoldsFor(float actual) const;
  };

  /// Taken as soon as all its conditions hold, also in the middle of a fade; the first that can be taken is.
  struct Transition {
    std::string from;  ///< Empty for any state but the target (the target too when a trigger leads there).
    std::string to;
    std::vector<Condition> conditions;
    float fadeSeconds = 0;
    std::optional<float> exitTime;

    /// A bool has that value; or a trigger is set, and is used up.
    Transition& When(std::string parameter, bool value = true);
    Transition& WhenEquals(std::string parameter, int value);
    Transition& WhenAbove(std::string parameter, float value);
    Transition& WhenBelow(std::string parameter, float value);
    /// Not before the state has played this share of its clip.
    Transition& After(float normalizedTime = 1);
    Transition& Fade(float seconds);
  };

  struct BlendPoint {
    float value = 0;
    ClipPtr clip;
  };

  struct State {
    std::string name;
    std::vector<BlendPoint> clips;  ///< None, one, or several in rising order that play in step.
    std::string blendParameter;
    float speed = 1;
    std::function<void(Animator&)> onUpdate;  ///< Each frame while the state is current.
  };

  /// Later layers override earlier ones by their weight, for the tracks that their present clip has. What no present
  /// clip drives is left as it is.
  struct Layer {
    float weight = 1;
    std::deque<State> states;  ///< It starts in the first.
    std::deque<Transition> transitions;

    State& AddState(std::string name, ClipPtr clip = nullptr);
    State& AddBlend(std::string name, std::string parameter, std::vector<BlendPoint> clips);
    Transition& AddTransition(std::string from, std::string to);
    Transition& AddTransitionFromAny(std::string to) { return AddTransition("", std::move(to)); }

    /// Throws for a state it lacks.
    int IndexOf(std::string_view state) const;
  };

  std::vector<Parameter> parameters;
  std::deque<Layer> layers{1};

  /// With one empty layer.
  static std::shared_ptr<StateMachine> Make() { return std::make_shared<StateMachine>(); }

  /// Only plays that clip.
  static std::shared_ptr<StateMachine> Playing(const ClipPtr& clip);

  void AddBool(std::string name, bool initial = false);
  void AddTrigger(std::string name);
  void AddInt(std::string name, int initial = 0);
  void AddFloat(std::string name, float initial = 0);

  /// -1 for a parameter it lacks.
  int IndexOf(std::string_view parameter) const;

  Layer& Base() { return layers.front(); }
  Layer& AddLayer(float weight);
};

using StateMachinePtr = std::shared_ptr<StateMachine>;

}  // namespace sorvane
