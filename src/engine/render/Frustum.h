#pragma once

#include <array>
#include <vector>

#include "engine/base/Geometry.h"

namespace sorvane {

/// The part of the world that a view shows.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);

  /// May say yes to a box that lies just outside a corner.
  bool Touches(const Bounds& box) const;

  /// The corners of what it has in common with a box.
  std::vector<Vec3> Overlap(const Bounds& box) const;

 private:
  Mat4 viewProjection;
  std::array<Vec4, 6> planes;  ///< Positive inside.
};

}  // namespace sorvane
