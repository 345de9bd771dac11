#pragma once

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/base/Math.h"

namespace sorvane {

/// The smooth curve through a table of two rows or more. At a whole `level` it is that row.
template <class Table>
auto ProfileAt(const Table& rows, float level) {
  const int last = static_cast<int>(std::size(rows)) - 1;
  const int index = std::clamp(static_cast<int>(level), 0, last - 1);
  const float t = level - static_cast<float>(index);
  const auto from = rows[index];
  const auto to = rows[index + 1];
  const auto leaving = index > 0 ? (to - rows[index - 1]) * 0.5F : to - from;
  const auto arriving = index + 1 < last ? (rows[index + 2] - from) * 0.5F : to - from;
  const auto span = to - from;
  return from + (leaving + (span * 3.0F - leaving * 2.0F - arriving + (leaving + arriving - span * 2.0F) * t) * t) * t;
}

template <class Table>
float LastLevel(const Table& rows) {
  return static_cast<float>(std::size(rows) - 1);
}

/// The same curve, from 0 at the first row to 1 at the last.
template <class Table>
auto ProfileAlong(const Table& rows, float way) {
  return ProfileAt(rows, way * LastLevel(rows));
}

inline float Sine(float degrees) { return std::sin(Radians(degrees)); }
inline float Cosine(float degrees) { return std::cos(Radians(degrees)); }

/// 1 at no distance, falling to a third at `width`.
inline float Hump(float distance, float width) { return std::exp(-distance * distance / (width * width)); }

/// The angle around a body for a sheet's u: 0 in front, 90 at her right, and the seam at the back.
constexpr float AngleAround(float u) { return 360 * u - 180; }

}  // namespace sorvane
