/*
 * Turns a view-projection matrix into six planes and measures boxes against them. Touches is the
 * quick test, while Overlap clips the box's faces by each plane and then adds the view's own
 * corners that lie inside the box.
 */
#include "engine/render/Frustum.h"

#include <algorithm>

namespace sorvane {
namespace {

using Polygon = std::vector<Vec3>;

/// Corner i of a box has bit 0 for x, bit 1 for y and bit 2 for z.
constexpr std::array<std::array<int, 4>, 6> boxFaces = {
    {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}}};

Vec3 Corner(const Bounds& box, int index) {
  return glm::mix(box.min, box.max, glm::bvec3(index & 1, index & 2, index & 4));
}

// Cuts a polygon by one plane, adding a point wherever an edge crosses it. Depths 3 and -1 put
// that point at 3 / (3 + 1) = 0.75 of the edge; as the signs differ, the divisor is not zero.
Polygon Clipped(const Polygon& polygon, const Vec4& plane) {
  Polygon inside;
  for (std::size_t index = 0; index < polygon.size(); ++index) {
    const Vec3& from = polygon[index];
    const Vec3& to = polygon[(index + 1) % polygon.size()];
    const float fromDepth = dot(plane, Vec4{from, 1});
    const float toDepth = dot(plane, Vec4{to, 1});
    if (fromDepth >= 0) inside.push_back(from);
    if ((fromDepth >= 0) != (toDepth >= 0)) inside.push_back(Lerp(from, to, fromDepth / (fromDepth - toDepth)));
  }
  return inside;
}

}  // namespace

Frustum::Frustum(const Mat4& viewProjection) : viewProjection(viewProjection) {
  // A point is in view while x, y and z lie between -w and w, so row 3 plus row 0 stands for x + w
  // >= 0.
  const Mat4 rows = glm::transpose(viewProjection);
  planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
            rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& box) const {
  if (box.Empty()) return false;
  const Vec4 center{box.Center(), 1};
  const Vec3 half = box.Size() * 0.5F;
  // The second product is the box's reach along the plane's normal, so the sum is the depth of its
  // innermost corner.
  return std::ranges::all_of(
      planes, [&](const Vec4& plane) { return dot(plane, center) + dot(glm::abs(Vec3(plane)), half) >= 0; });
}

std::vector<Vec3> Frustum::Overlap(const Bounds& box) const {
  std::vector<Vec3> corners;
  for (const auto& face : boxFaces) {
    Polygon polygon;
    for (const int corner : face) polygon.push_back(Corner(box, corner));
    for (const Vec4& plane : planes) polygon = Clipped(polygon, plane);
    corners.insert(corners.end(), polygon.begin(), polygon.end());
  }

  const Mat4 toWorld = glm::inverse(viewProjection);
  for (int index = 0; index < 8; ++index) {
    const Vec4 projected = toWorld * Vec4{Corner({Vec3{-1}, Vec3{1}}, index), 1};
    const Vec3 own = Vec3(projected) / projected.w;
    if (glm::clamp(own, box.min, box.max) == own) corners.push_back(own);
  }
  return corners;
}

}  // namespace sorvane
