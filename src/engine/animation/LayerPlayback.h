#pragma once

#include <string>
#include <vector>

#include "engine/animation/StateMachine.h"

namespace sorvane {

class PoseBinding;

/// Where one layer of a state machine stands: its current state, and those it is fading out of.
class LayerPlayback {
 public:
  /// `values` are the parameters', in the machine's order; the animator owns them.
  LayerPlayback(const StateMachine& machine, const StateMachine::Layer& layer, std::vector<float>& values)
      : machine(&machine), layer(&layer), values(&values) {}

  int State() const { return playing.back().state; }
  float NormalizedTime() const { return playing.back().time; }

  void Jump(int state, float normalizedTime);

  /// Takes a transition if one is open, lets the time pass and adds the events it passed. Answers how far the clips
  /// carried the body.
  Vec3 Advance(float seconds, std::vector<std::string>& events);

  void Mix(PoseBinding& pose) const;

  /// Nothing will change until a parameter does.
  bool Settled() const { return settled; }

 private:
  struct Playing {
    int state = 0;
    float time = 0;
    float weight = 1;
    bool fresh = true;  ///< Events at its very start are still to come.
  };

  /// Two neighbouring clips of a state and how much of the second is in the mix; both null for a state without clips.
  struct Blend {
    const AnimationClip* first = nullptr;
    const AnimationClip* second = nullptr;
    float share = 0;
  };

  float Value(std::string_view parameter) const;
  Blend BlendOf(int state) const;
  bool IsOpen(const StateMachine::Transition& transition) const;
  bool TakeTransition();
  void AdvanceFade(float seconds);
  bool WaitsForTime() const;

  const StateMachine* machine;
  const StateMachine::Layer* layer;
  std::vector<float>* values;
  std::vector<Playing> playing{1};  ///< The current state is the last.
  float fadeSeconds = 0;
  bool settled = false;
};

}  // namespace sorvane
