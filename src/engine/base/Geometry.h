#pragma once

#include <array>
#include <limits>

#include "engine/base/Math.h"

namespace sorvane {

inline constexpr float unlimited = std::numeric_limits<float>::infinity();

/// An upright rectangle; `min` is its bottom left corner.
struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect FromSize(float x, float y, float width, float height) { return {{x, y}, {x + width, y + height}}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5F; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool Contains(const Vec2& p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  void Include(const Vec2& point) { *this = {glm::min(min, point), glm::max(max, point)}; }
  /// Clockwise from the bottom left.
  std::array<Vec2, 4> Corners() const { return {min, {min.x, max.y}, max, {max.x, min.y}}; }
  bool operator==(const Rect&) const = default;
};

/// Distances inward from the four sides of a rectangle.
struct Insets {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
};

/// A box along the axes. It starts empty and grows.
struct Bounds {
  Vec3 min{unlimited};
  Vec3 max{-unlimited};

  bool Empty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5F; }
  Vec3 Size() const { return max - min; }
  void Include(const Vec3& point);
  void Include(const Bounds& other);

  /// The box around this one after `matrix` has moved it.
  Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
  Vec3 origin;
  Vec3 direction = worldForward;  ///< Of length one.

  Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// A set of the 32 layers, one bit each.
using LayerMask = unsigned;
inline constexpr LayerMask allLayers = ~0U;
constexpr LayerMask MaskOf(int layer) { return 1U << (static_cast<unsigned>(layer) & 31U); }

}  // namespace sorvane
