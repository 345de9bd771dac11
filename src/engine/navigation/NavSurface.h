#pragma once

#include "engine/navigation/NavShape.h"

namespace sorvane {

/// A level rectangle of ground, centred on its node, that agents may walk on. Surfaces that touch are one ground, also
/// across a kerb.
class NavSurface final : public NavShape {
 public:
  explicit NavSurface(const Vec2& size) : NavShape(Role::Ground, {size.x, 0, size.y}, {}) {}

  /// Along the node's x and z.
  Vec2 Size() const { return {boxSize.x, boxSize.z}; }
};

}  // namespace sorvane
