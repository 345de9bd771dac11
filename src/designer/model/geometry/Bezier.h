/*
 * Finds points by nested Lerp, the cubic from two quadratics, and velocities from the derivative,
 * with t from 0 at the first point to 1 at the last.
 */
#pragma once

#include "engine/base/Math.h"

/// Quadratic and cubic curves.
namespace sorvane::Kestrova::Bezier {

inline Vec3 GetPoint(const Vec3& p0, const Vec3& p1, const Vec3& p2, float t) {
  return Lerp(Lerp(p0, p1, t), Lerp(p1, p2, t), t);
}

inline Vec3 GetFirstDerivative(const Vec3& p0, const Vec3& p1, const Vec3& p2, float t) {
  return 2 * (1 - t) * (p1 - p0) + 2 * t * (p2 - p1);
}

inline Vec3 GetPoint(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
  return Lerp(GetPoint(p0, p1, p2, t), GetPoint(p1, p2, p3, t), t);
}

// Three times the quadratic through the neighbours' differences: x at 1, 2, 3, 4 gives a speed of
// 3 throughout.
inline Vec3 GetFirstDerivative(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
  return 3.0F * GetPoint(p1 - p0, p2 - p1, p3 - p2, t);
}

}  // namespace sorvane::Kestrova::Bezier
