/*
 * Computes point lists in a plane, mostly by stepping an angle and scaling a unit direction, and
 * turns them into lines in space. The closed curves run counter-clockwise, because insetting and
 * later wall building tell inside from outside by that direction alone. Nothing is shared between
 * calls. Step and point counts serve as divisors, so they need to be at least 1.
 */
#include "content/shapes/Outlines.h"

#include <algorithm>
#include <cmath>

namespace sorvane::Outlines {
namespace {

/// Keeps a sharp corner from shooting off when its edges move.
constexpr float bluntestMitre = 0.3F;

Vec2 Heading(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

// Each span yields its start and the points between, and the very last point is added once after
// the loop: 4 points at 3 steps give 3 * 3 + 1 = 10. `through` must hold at least one point.
template <class Point>
std::vector<Point> CatmullRom(const std::vector<Point>& through, int steps) {
  std::vector<Point> line;
  for (std::size_t span = 0; span + 1 < through.size(); ++span) {
    const Point from = through[span];
    const Point to = through[span + 1];
    // The first and last spans lack a neighbour, so one is reflected from the span itself: going
    // from 1 to 3, `before` is 1 * 2 - 3 = -1. A line of two points thus stays straight.
    const Point before = span > 0 ? through[span - 1] : from * 2.0F - to;
    const Point after = span + 2 < through.size() ? through[span + 2] : to * 2.0F - from;
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      const Point square = before * 2.0F - from * 5.0F + to * 4.0F - after;
      const Point cube = (from - to) * 3.0F + after - before;
      line.push_back(from + (to - before + (square + cube * t) * t) * (t / 2));
    }
  }
  line.push_back(through.back());
  return line;
}

}  // namespace

Outline Ellipse(const Vec2& radii, int points) {
  Outline outline = Arc({}, radii, -90, 270, points);
  // Over a full turn the arc's last point falls on its first, which a closed outline must not
  // repeat.
  outline.pop_back();
  return outline;
}

Outline Arc(const Vec2& centre, const Vec2& radii, float fromDegrees, float toDegrees, int steps) {
  Outline arc;
  for (int step = 0; step <= steps; ++step) {
    arc.push_back(centre + radii * Heading(Lerp(fromDegrees, toDegrees, static_cast<float>(step) / steps)));
  }
  return arc;
}

Outline RoundedRectangle(const Vec2& size, float radius, int cornerSteps) {
  Outline outline;
  float from = -90;
  for (const Vec2& corner : {Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}}) {
    const Vec2 centre = corner * (size / 2.0F - radius);
    // When the radius is half a side, neighbouring arcs meet in one place and both copies of that
    // point stay. RoundedBox relies on this equal count per corner.
    const Outline arc = radius > 0 ? Arc(centre, Vec2{radius}, from, from + 90, cornerSteps) : Outline{centre};
    outline.insert(outline.end(), arc.begin(), arc.end());
    from += 90;
  }
  return outline;
}

Outline Arch(const Vec2& size, float rise, int steps) {
  Outline outline = Arc({0, size.y - rise}, {size.x / 2, rise}, 0, 180, steps);
  outline.insert(outline.begin(), {size.x / 2, 0});
  outline.emplace_back(-size.x / 2, 0);
  return outline;
}

Outline Star(float outerRadius, float innerRadius, int tips) {
  Outline outline;
  for (int point = 0; point < tips * 2; ++point) {
    outline.push_back(Heading(90 + 180.0F * point / tips) * (point % 2 == 0 ? outerRadius : innerRadius));
  }
  return outline;
}

Outline Heart(float width, int points) {
  Outline outline;
  for (int point = 0; point < points; ++point) {
    const float t = 2 * pi * point / points;
    // The minus sign makes the curve run counter-clockwise. The values span -16 to 16, hence the
    // division by 32 below.
    const float x = -16 * std::pow(std::sin(t), 3.0F);
    const float y = 2.5F + 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    outline.push_back(Vec2{x, y} * (width / 32));
  }
  return outline;
}

Outline Scalloped(float radius, float depth, int lobes, int pointsPerLobe) {
  Outline outline;
  const int points = lobes * pointsPerLobe;
  for (int point = 0; point < points; ++point) {
    // Zero between lobes and greatest in mid-lobe: with 4 points per lobe it runs 0, 0.71, 1,
    // 0.71.
    const float swell = std::abs(std::sin(pi * point / pointsPerLobe));
    outline.push_back(Heading(-90 + 360.0F * point / points) * (radius - depth * (1 - swell)));
  }
  return outline;
}

Outline Inset(const Outline& outline, float distance) {
  Outline inset;
  const std::size_t count = outline.size();
  for (std::size_t at = 0; at < count; ++at) {
    const Vec2 arriving = Normalized(outline[at] - outline[(at + count - 1) % count]);
    const Vec2 leaving = Normalized(outline[(at + 1) % count] - outline[at]);
    const Vec2 along = arriving + leaving;
    // Shifts both edges by `distance`: arriving along (1, 0) and leaving along (0, 1) gives (-1,
    // 1) * distance. The limit applies to turns beyond about 134 degrees. Points keep their number
    // and order, so walls can pair them with the original outline.
    inset.push_back(outline[at] +
                    Vec2{-along.y, along.x} * (distance / std::max(1 + dot(arriving, leaving), bluntestMitre)));
  }
  return inset;
}

Outline Spline(const Outline& through, int steps) { return CatmullRom(through, steps); }

Polyline Spline(const Polyline& through, int steps) { return CatmullRom(through, steps); }

Polyline Upright(const Outline& outline, float z) {
  Polyline line;
  for (const Vec2& point : outline) line.emplace_back(point.x, point.y, z);
  return line;
}

Polyline Level(const Outline& outline, float y) {
  Polyline line;
  for (const Vec2& point : outline) line.emplace_back(point.x, y, point.y);
  return line;
}

}  // namespace sorvane::Outlines
