#pragma once

#include <array>

#include "designer/model/geometry/Bezier.h"
#include "engine/scene/Node.h"

namespace sorvane::Kestrova {

/// A cubic curve through points in its node's space; it answers in the world.
class BezierCurve final : public Component {
 public:
  std::array<Vec3, 4> points = {Vec3{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};

  Vec3 GetPoint(float t) const {
    return node->TransformPoint(Bezier::GetPoint(points[0], points[1], points[2], points[3], t));
  }

  Vec3 GetVelocity(float t) const {
    return TransformVector(node->LocalToWorld(),
                           Bezier::GetFirstDerivative(points[0], points[1], points[2], points[3], t));
  }

  Vec3 GetDirection(float t) const { return Normalized(GetVelocity(t)); }
};

}  // namespace sorvane::Kestrova
