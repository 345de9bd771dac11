/*
 * Grows boxes corner by corner and fits an upright box around a moved one.
 */
#include "engine/base/Geometry.h"

namespace sorvane {

void Bounds::Include(const Vec3& point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

void Bounds::Include(const Bounds& other) {
  min = glm::min(min, other.min);
  max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // The infinite corners of an empty box would give NaN below.
  if (Empty()) return {};
  const Vec3 center = TransformPoint(matrix, Center());
  const Vec3 half = Size() * 0.5F;
  // Absolute values add up the farthest reach: half sizes of 1, turned 45 degrees, reach 1.41.
  const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
  return {center - reach, center + reach};
}

}  // namespace sorvane
