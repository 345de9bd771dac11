#pragma once

#include "engine/scene/Component.h"

namespace sorvane {

/// Keeps a sign's +z pointing at the shop's camera.
class FollowCamera final : public Component {
 public:
  void OnLateFrame() override;
};

}  // namespace sorvane
