#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace sorvane {

class PoseBinding;

/// Plays one named clip at a time, without a state machine. A clip at speed 0 is driven by hand through its time.
class ClipPlayer final : public Component {
 public:
  struct State {
    ClipPtr clip;
    float normalizedTime = 0;
    float speed = 1;
  };

  ClipPlayer();
  ClipPlayer(const ClipPlayer& original);
  ~ClipPlayer() override;

  void AddClip(ClipPtr clip);

  /// Throws for a clip that was not added.
  State& operator[](std::string_view clipName);

  /// Plays on from the state's time; a clip that has run to its end starts again.
  void Play(std::string_view clipName);
  void Stop() { playing = -1; }
  bool Playing() const { return playing >= 0; }

  /// Takes the playing clip's pose now.
  void Sample();

  void OnAnimate() override;

 private:
  std::vector<State> states;
  int playing = -1;
  std::unique_ptr<PoseBinding> binding;
};

}  // namespace sorvane
