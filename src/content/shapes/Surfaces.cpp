/*
 * Turns rows of points into shaded meshes. Lathe, Surface and Sweep each compute such rows and
 * hand them to Loft, which adds the vertices, stitches them and shades them; the named solids only
 * choose a profile or path. Neighbours are found by index arithmetic alone, so each row must hold
 * as many points as the first.
 */
#include <algorithm>
#include <cmath>

#include "content/shapes/Shapes.h"

namespace sorvane::Shapes {
namespace {

/// Two triangles for each quad of a grid of vertices that is `stride` wide.
void Stitch(Shape& shape, std::uint32_t stride) {
  const auto count = static_cast<std::uint32_t>(shape.mesh.positions.size());
  // The bound stops before the last row, and the skip drops the last column, whose next index
  // belongs to another row. With a stride of 3 and 9 vertices, `low` takes 0, 1, 3 and 4.
  for (std::uint32_t low = 0; low + stride + 1 < count; ++low) {
    if (low % stride == stride - 1) continue;
    shape.AddTriangle(low, low + stride, low + stride + 1);
    shape.AddTriangle(low, low + stride + 1, low + 1);
  }
}

/// Each vertex gets the mean of the quads around it; the two ends of a closed row, and all of a row that has shrunk to
/// a point, get the same.
void ShadeGrid(Mesh& mesh, std::size_t stride, bool closed) {
  const std::vector<Vec3>& at = mesh.positions;
  std::vector<Vec3>& normals = mesh.normals;
  for (std::size_t low = 0; low + stride + 1 < at.size(); ++low) {
    if (low % stride == stride - 1) continue;
    const Vec3 area = cross(at[low + stride] - at[low + 1], at[low + stride + 1] - at[low]);
    // A quad between coincident rows has no direction to normalise, so it adds nothing. The
    // creases of Lathe rely on this.
    if (dot(area, area) < 1e-20F) continue;
    for (const std::size_t corner : {low, low + 1, low + stride, low + stride + 1}) {
      normals[corner] += glm::normalize(area);
    }
  }
  for (std::size_t first = 0; first < at.size(); first += stride) {
    const std::size_t last = first + stride - 1;
    if (closed) normals[first] = normals[last] = normals[first] + normals[last];
    if (std::all_of(&at[first], &at[last] + 1, [&](const Vec3& p) { return SamePoint(p, at[first]); })) {
      Vec3 sum;
      // In a closed row the first and last normals are already equal sums, so counting both would
      // weigh the seam twice.
      for (std::size_t index = first + (closed ? 1 : 0); index <= last; ++index) sum += normals[index];
      std::fill(&normals[first], &normals[last] + 1, sum);
    }
  }
  for (Vec3& normal : normals) normal = Normalized(normal);
}

// Adds the unit directions of the segments before and after, so their lengths carry no weight. An
// open path has only one of them at each end; in a loop of 4 points, point 0 follows (0 + 4 - 1) %
// 4 = 3.
Vec3 Tangent(const Polyline& path, std::size_t at, bool loop) {
  const std::size_t count = path.size();
  const Vec3 arriving = at > 0 || loop ? Normalized(path[at] - path[(at + count - 1) % count]) : Vec3{};
  const Vec3 leaving = at + 1 < count || loop ? Normalized(path[(at + 1) % count] - path[at]) : Vec3{};
  return Normalized(arriving + leaving);
}

// Expects a unit direction and removes the part of `wish` that runs along it. If almost nothing is
// left, the shuffled components supply another axis: when both are (0, 1, 0), the result is (0, 0,
// -1).
Vec3 Across(const Vec3& direction, const Vec3& wish) {
  const Vec3 across = wish - direction * dot(wish, direction);
  return length(across) > 0.01F ? Normalized(across) : Normalized(cross(direction, Vec3{wish.y, wish.z, wish.x}));
}

/// Closes a ring that runs counter-clockwise seen from `outward`'s side, or clockwise when `reversed`.
Shape Cap(const Polyline& ring, const Vec3& outward, bool reversed) {
  Shape cap;
  for (const Vec3& point : ring) cap.AddVertex({point, outward});
  // The fan starts at point 0, so it suits convex rings.
  for (std::uint32_t next = 1; next + 1 < ring.size(); ++next) {
    cap.AddTriangle(0, reversed ? next : next + 1, reversed ? next + 1 : next);
  }
  return cap;
}

}  // namespace

Shape Loft(const std::vector<Polyline>& rows, bool closed) {
  Shape shape;
  // A closed row repeats its first point: 6 points give 7 columns, and column 6 wraps to point 0
  // with u = 1. At least two rows are needed, because v divides by their number less one.
  const std::size_t stride = rows.front().size() + (closed ? 1 : 0);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t column = 0; column < stride; ++column) {
      const Vec2 uv{static_cast<float>(column) / (stride - 1), static_cast<float>(row) / (rows.size() - 1)};
      shape.AddVertex({rows[row][column % rows[row].size()], {}, uv});
    }
  }
  Stitch(shape, stride);
  ShadeGrid(shape.mesh, stride, closed);
  return shape;
}

Shape Surface(int columns, int rows, const std::function<Vec3(float, float)>& pointAt, bool closed) {
  std::vector<Polyline> grid(rows + 1);
  for (int row = 0; row <= rows; ++row) {
    // A closed grid leaves out the last column because Loft repeats the first.
    for (int column = 0; column < columns + (closed ? 0 : 1); ++column) {
      grid[row].push_back(pointAt(static_cast<float>(column) / columns, static_cast<float>(row) / rows));
    }
  }
  return Loft(grid, closed);
}

Shape Lathe(const Outline& profile, int sides, float creaseDegrees) {
  const Outline circle = Outlines::Circle(1, sides);
  std::vector<Polyline> rings;
  for (std::size_t at = 0; at < profile.size(); ++at) {
    Polyline ring;
    for (const Vec2& around : circle)
      ring.emplace_back(around.x * profile[at].x, profile[at].y, around.y * profile[at].x);
    const bool inner = at > 0 && at + 1 < profile.size();
    // A ring at a sharp bend goes in twice, so that ShadeGrid averages each copy only with the
    // quads on its own side and the edge stays hard.
    if (inner &&
        AngleBetween(Vec3{profile[at] - profile[at - 1], 0}, Vec3{profile[at + 1] - profile[at], 0}) > creaseDegrees) {
      rings.push_back(ring);
    }
    rings.push_back(std::move(ring));
  }
  return Loft(rings);
}

Shape Sweep(const Outline& section, const Polyline& path, const SweepStyle& style) {
  std::vector<Polyline> rings;
  Vec3 up = style.up;
  for (std::size_t at = 0; at < path.size(); ++at) {
    const Vec3 ahead = Tangent(path, at, style.loop);
    // Starting from the previous `up` rather than from the style's keeps the section from turning
    // abruptly between points.
    up = Across(ahead, up);
    const Vec3 side = cross(ahead, up);
    const float scale = style.swell ? style.swell(static_cast<float>(at) / (path.size() - 1)) : 1;
    Polyline& ring = rings.emplace_back();
    for (const Vec2& point : section) ring.push_back(path[at] + (side * point.x + up * point.y) * scale);
  }
  // ShadeGrid joins the ends of a row but not the first and last rows, so a loop still goes
  // through Smooth. It returns before any caps.
  if (style.loop) rings.push_back(rings.front());
  Shape shape = Loft(rings);
  if (style.loop) return shape.Smooth();
  if (style.caps) {
    shape += Cap(rings.front(), -Tangent(path, 0, false), true);
    shape += Cap(rings.back(), Tangent(path, path.size() - 1, false), false);
  }
  return shape;
}

Shape Tube(const Polyline& path, float radius, int sides, const SweepStyle& style) {
  return Sweep(Outlines::Circle(radius, sides), path, style);
}

Shape Rod(const Vec3& from, const Vec3& to, float radius, int sides) { return Tube({from, to}, radius, sides); }

Shape Ellipsoid(const Vec3& radii, int sides, int rings) {
  Outline profile = Outlines::Arc({}, Vec2{1}, -90, 90, rings);
  // The cosine of 90 degrees is not exactly zero in floating point; exact zeros shrink the end
  // rings to points.
  profile.front().x = profile.back().x = 0;
  return Lathe(profile, sides, 180).Scale(radii);
}

Shape Torus(float radius, float thickness, int sides, int sectionSides) {
  return Tube(Outlines::Level(Outlines::Circle(radius, sides)), thickness, sectionSides, {.loop = true});
}

Shape Cylinder(float radius, float height, int sides, float bevel) {
  if (bevel <= 0) return Cone(radius, radius, height, sides);
  const float inner = radius - bevel;
  return Lathe({{0, 0}, {radius, 0}, {radius, height - bevel}, {inner, height}, {0, height}}, sides);
}

// With a crease angle of 0, any bend in the profile becomes a hard edge.
Shape Cone(float bottomRadius, float topRadius, float height, int sides) {
  return Lathe({{0, 0}, {bottomRadius, 0}, {topRadius, height}, {0, height}}, sides, 0);
}

}  // namespace sorvane::Shapes
