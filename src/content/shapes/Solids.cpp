/*
 * Builds solids from flat outlines and from boxes. Outlines are first made counter-clockwise, then
 * cut into triangles for the faces and joined by walls along z; level shapes are built upright and
 * laid on their back at the end. Faces look along the cross product of their corners, so the order
 * of indices is as important as the positions. Collapsed triangles are left for AddTriangle to
 * drop.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "content/shapes/Shapes.h"

namespace sorvane::Shapes {
namespace {

/// An outline's gentler corners are shaded round.
constexpr float smoothCornerCosine = 0.64F;

/// Positive when the way from a over b to c turns left.
float Turning(const Vec2& a, const Vec2& b, const Vec2& c) {
  // This is twice the triangle's signed area: (0, 0), (1, 0), (1, 1) gives 1, and the reverse
  // order gives -1.
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool IsEar(const Outline& outline, const std::vector<std::uint32_t>& left, const Vec2& a, const Vec2& b,
           const Vec2& c) {
  // A corner can be cut off if it does not bend inward and no remaining point lies in or on its
  // triangle. Points are compared by value, so a duplicate of a corner does not block the cut.
  return Turning(a, b, c) >= 0 && std::none_of(left.begin(), left.end(), [&](std::uint32_t index) {
           const Vec2& p = outline[index];
           return p != a && p != b && p != c && Turning(a, b, p) >= 0 && Turning(b, c, p) >= 0 && Turning(c, a, p) >= 0;
         });
}

Outline CounterClockwise(Outline outline) {
  float area = 0;
  // Sums a fan of signed areas from the first point. In a concave outline the parts outside count
  // negative and cancel, so the sign still tells the direction.
  for (std::size_t at = 1; at + 1 < outline.size(); ++at) area += Turning(outline[0], outline[at], outline[at + 1]);
  if (area < 0) std::reverse(outline.begin(), outline.end());
  return outline;
}

/// One ring of a prism's wall. With no `facing` it is shaded outward, otherwise along z.
struct Course {
  // Only a reference, so the outline must outlive the course. It needs as many points as the
  // wall's own outline, in matching order.
  const Outline& outline;
  float z;
  float facing;
};

Vec2 EdgeNormal(const Outline& outline, std::size_t edge) {
  const Vec2 along = Normalized(outline[(edge + 1) % outline.size()] - outline[edge % outline.size()]);
  // The right-hand side of the direction of travel is outside on a counter-clockwise outline: a
  // bottom edge along (1, 0) gives (0, -1).
  return {along.y, -along.x};
}

/// The wall around an outline, through courses that run from -z to +z.
Shape Wall(const Outline& outline, const std::vector<Course>& courses) {
  Shape wall;
  const std::size_t count = outline.size();
  for (std::size_t edge = 0; edge < count; ++edge) {
    const Vec2 own = EdgeNormal(outline, edge);
    const auto first = static_cast<std::uint32_t>(wall.mesh.positions.size());
    for (const Course& course : courses) {
      for (const std::size_t end : {0, 1}) {
        const Vec2 neighbour = EdgeNormal(outline, end == 0 ? edge + count - 1 : edge + 1);
        // Each edge has its own vertices, so a corner can stay sharp. Where the edges turn by less
        // than about 50 degrees, both sides compute the same averaged normal and the seam
        // disappears.
        const Vec2 outward = dot(own, neighbour) > smoothCornerCosine ? Normalized(own + neighbour) : own;
        const Vec3 normal = course.facing == 0 ? Vec3{outward, 0} : Vec3{0, 0, course.facing};
        wall.AddVertex({Vec3{course.outline[(edge + end) % count], course.z}, normal});
      }
    }
    // Each course adds two vertices, so `near + 2` is the same end one course further on. Courses
    // given from +z to -z would turn these triangles inward.
    for (std::uint32_t near = first; near + 2 < first + 2 * courses.size(); near += 2) {
      wall.AddTriangle(near, near + 1, near + 3);
      wall.AddTriangle(near, near + 3, near + 2);
    }
  }
  return wall;
}

/// Lays a shape on its back: what faced -z faces up, and its y runs along z.
Shape& LayFlat(Shape& shape) { return shape.Turn(Vec3{90, 0, 0}); }

}  // namespace

Shape Fill(const Outline& given) {
  const Outline outline = CounterClockwise(given);
  Shape shape;
  Rect extent{outline.front(), outline.front()};
  for (const Vec2& point : outline) extent = {glm::min(extent.min, point), glm::max(extent.max, point)};
  for (const Vec2& point : outline)
    shape.AddVertex({Vec3{point, 0}, -worldForward, (point - extent.min) / extent.Size()});

  std::vector<std::uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  // `misses` counts corners refused in a row; once it exceeds the number left, all have been tried
  // and the next is cut regardless, so the loop ends. N points take N - 2 cuts.
  for (std::size_t at = 0, misses = 0; left.size() >= 3; at = (at + 1) % left.size()) {
    const std::uint32_t a = left[(at + left.size() - 1) % left.size()];
    const std::uint32_t c = left[(at + 1) % left.size()];
    // An outline that crosses itself has no ear left at some point, and is cut anyway.
    if (!IsEar(outline, left, outline[a], outline[left[at]], outline[c]) && ++misses <= left.size()) continue;
    // The corner itself comes last, which turns the counter-clockwise order around and makes the
    // triangle face -z.
    shape.AddTriangle(a, c, left[at]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    misses = 0;
  }
  return shape;
}

Shape Patch(const Outline& outline, float y) {
  Shape patch = Fill(outline);
  return LayFlat(patch).Move({0, y, 0});
}

Shape Extrude(const Outline& given, float depth, float bevel) {
  const Outline outline = CounterClockwise(given);
  const Outline face = Outlines::Inset(outline, bevel);
  const float half = depth / 2;
  Shape shape = Fill(face).Move({0, 0, -half}).MirrorZ();
  if (bevel <= 0) return shape += Wall(outline, {{outline, -half, 0}, {outline, half, 0}});
  // The outer courses take the normals of the flat faces, so the bevel shades smoothly from face
  // to wall. A depth of 2 with a bevel of 0.25 puts the courses at z = -1, -0.75, 0.75 and 1.
  return shape +=
         Wall(outline, {{face, -half, -1}, {outline, bevel - half, 0}, {outline, half - bevel, 0}, {face, half, 1}});
}

Shape Slab(const Outline& given, float height, float bevel) {
  const Outline outline = CounterClockwise(given);
  const Outline face = Outlines::Inset(outline, bevel);
  // Laying the shape flat turns z = -height into y = height, so this face becomes the top.
  Shape shape = Fill(face).Move({0, 0, -height});
  shape += bevel <= 0 ? Wall(outline, {{outline, -height, 0}, {outline, 0, 0}})
                      : Wall(outline, {{face, -height, -1}, {outline, bevel - height, 0}, {outline, 0, 0}});
  return LayFlat(shape);
}

Shape Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) { return Loft({{a, d}, {b, c}}, false); }

Shape Box(const Vec3& size) {
  // Built once with sides of length 2, which is why the copies are scaled by half the size.
  static const Shape cube = [] {
    const Shape side = Quad({-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1});
    return Shape(side).Around(4) + Shape(side).Turn(Vec3{90, 0, 0}) + Shape(side).Turn(Vec3{-90, 0, 0});
  }();
  return Shape(cube).Scale(size / 2.0F);
}

Shape RoundedBox(const Vec3& size, float radius, int steps) {
  // A larger radius would make the core negative and turn the box through itself.
  radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
  const Vec3 core = size / 2.0F - radius;
  // With radius 1 in a square of side 2 the straight edges vanish, leaving unit directions in four
  // groups of steps + 1, one for each box corner. `corners` must list its signs in the same order.
  const Outline headings = Outlines::RoundedRectangle(Vec2{2}, 1, steps);
  const auto stride = static_cast<std::uint32_t>(headings.size());
  const std::uint32_t perCorner = stride / 4;
  constexpr Vec2 corners[] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};

  Shape shape;
  for (const float half : {-1.0F, 1.0F}) {
    for (const Vec2& tilt : Outlines::Arc({}, Vec2{1}, half < 0 ? -90 : 0, half < 0 ? 0 : 90, steps)) {
      // The cosine of 90 degrees is not exactly zero in floats. Forcing it makes the points of a
      // corner coincide at the pole, so their triangles collapse and are dropped: one step makes
      // 48 in the bands and 4 in the caps, less 8 collapsed, which is 44.
      const float spread = tilt.x < pointTolerance ? 0 : tilt.x;
      for (std::uint32_t at = 0; at < stride; ++at) {
        const Vec3 normal{headings[at].x * spread, tilt.y, headings[at].y * spread};
        const Vec3 position = core * Vec3{corners[at / perCorner].x, half, corners[at / perCorner].y} + normal * radius;
        shape.AddVertex({position, normal, Vec2{position / size} + 0.5F});
      }
    }
  }
  const auto top = static_cast<std::uint32_t>(shape.mesh.positions.size()) - stride;
  for (std::uint32_t low = 0; low < top; ++low) {
    // Steps to the neighbour within the same ring: with a stride of 8, index 15 wraps to 8 and not
    // to 16.
    const std::uint32_t next = low - low % stride + (low + 1) % stride;
    shape.AddTriangle(low, low + stride, next + stride);
    shape.AddTriangle(low, next + stride, next);
  }
  // Closes bottom and top with two triangles each, using the first point of each corner group. The
  // top swaps its last two corners to face up.
  for (const std::uint32_t corner : {perCorner, 2 * perCorner}) {
    shape.AddTriangle(0, corner, corner + perCorner);
    shape.AddTriangle(top, top + corner + perCorner, top + corner);
  }
  return shape;
}

Shape Block(const Vec3& min, const Vec3& max, float radius, int steps) {
  // The absolute value lets the two corners come in any order, as the midpoint is the same either
  // way.
  const Vec3 size = glm::abs(max - min);
  return (radius > 0 ? RoundedBox(size, radius, steps) : Box(size)).Move((min + max) / 2.0F);
}

}  // namespace sorvane::Shapes
