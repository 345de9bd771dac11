#pragma once

#include <array>

#include "engine/base/Geometry.h"

namespace sorvane {

class Node;

/// The ground that a box covers: a rectangle that may be turned about the vertical, and the heights between which it
/// stands.
struct Footprint {
  Vec3 center;
  Vec3 right = worldRight;  ///< Level, and of length one.
  Vec3 halfSize;

  /// Of a box in the node's space, widened by `margin` on its four sides.
  static Footprint Of(const Node& node, const Vec3& size, const Vec3& center, float margin);

  std::array<Vec3, 4> Corners() const;
  Bounds GetBounds() const;

  /// At any height.
  bool Covers(const Vec3& point) const;

  bool operator==(const Footprint&) const = default;
};

}  // namespace sorvane
