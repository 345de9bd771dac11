#pragma once

#include "engine/navigation/NavShape.h"

namespace sorvane {

/// A box across a doorway. It is walked over like open ground, but it parts the ground on one side from that on the
/// other: nobody is taken to stand beside furniture from across it.
class NavThreshold final : public NavShape {
 public:
  explicit NavThreshold(const Vec3& size, const Vec3& center = {}) : NavShape(Role::Threshold, size, center) {}
};

}  // namespace sorvane
