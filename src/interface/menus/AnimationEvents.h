#pragma once

#include "engine/scene/Component.h"

namespace sorvane {

/// Acts on the events of its node's clips: "StartAlert", "Disable", "Destroy", "DisableLevelUpMenu",
/// "PlayLevelUpParticles", "OpenScrollForLevelUp", "LookAtHumanForEdit" and "LookBackHumanForEdit".
class AnimationEvents final : public Component {
 public:
  void OnAnimationEvent(std::string_view name) override;
};

}  // namespace sorvane
