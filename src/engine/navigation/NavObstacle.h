#pragma once

#include "engine/navigation/NavShape.h"

namespace sorvane {

/// A box in its node's space that agents walk around, for as long as it is enabled and wherever it is moved.
class NavObstacle final : public NavShape {
 public:
  enum class Kind {
    Wall,       ///< Never crossed.
    Furniture,  ///< Crossed only when there is no other way.
  };

  NavObstacle(Kind kind, const Vec3& size, const Vec3& center = {})
      : NavShape(kind == Kind::Wall ? Role::Wall : Role::Furniture, size, center) {}

  Kind GetKind() const { return GetRole() == Role::Wall ? Kind::Wall : Kind::Furniture; }
  const Vec3& Size() const { return boxSize; }
  const Vec3& Center() const { return boxCenter; }
};

}  // namespace sorvane
