/*
 * Flattens a node's box into a level rectangle, then derives corners, bounds and containment from
 * its centre, `right` and half sizes.
 */
#include "engine/navigation/Footprint.h"

#include "engine/scene/Node.h"

namespace sorvane {

Footprint Footprint::Of(const Node& node, const Vec3& size, const Vec3& center, float margin) {
  // A right axis that points straight up or down flattens to nothing, so the world's takes its
  // place.
  const Vec3 right = Normalized(Flattened(node.Right()));
  return {node.TransformPoint(center), right == Vec3{} ? worldRight : right,
          glm::abs(size * node.WorldScale()) * 0.5F + Vec3{margin, 0, margin}};
}

std::array<Vec3, 4> Footprint::Corners() const {
  const Vec3 x = right * halfSize.x;
  const Vec3 z = cross(right, worldUp) * halfSize.z;
  return {center - x - z, center + x - z, center + x + z, center - x + z};
}

Bounds Footprint::GetBounds() const {
  Bounds bounds;
  for (const Vec3& corner : Corners()) bounds.Include(corner);
  // The corners lie at the centre's height, so the box's own height is added here.
  bounds.min.y -= halfSize.y;
  bounds.max.y += halfSize.y;
  return bounds;
}

bool Footprint::Covers(const Vec3& point) const {
  const Vec3 offset = point - center;
  return std::abs(dot(offset, right)) <= halfSize.x && std::abs(dot(offset, cross(right, worldUp))) <= halfSize.z;
}

}  // namespace sorvane
