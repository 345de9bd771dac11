#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace sorvane {

/// Moves its node by a velocity, and makes the colliders at and below it set off triggers. Its node also hears of
/// their contacts. Nothing pushes, turns or drops it.
class Body final : public Component {
 public:
  Vec3 velocity;  ///< In the world, units a second.

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sorvane
