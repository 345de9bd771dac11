/*
 * Shapes the small ornaments for dresses around their own origin, facing along z, for the caller
 * to scale, paint and place. Lower detail means fewer columns and rows, and drops whole pieces
 * such as a bow's knot or a rose's inner petals.
 */
#include "content/dresses/Trimmings.h"

#include <array>

#include "content/people/Profile.h"
#include "content/shapes/Shapes.h"

namespace sorvane::Trimmings {
namespace {

/// A ring of cupped petals.
Shape Petals(Detail detail, float radius, float height, float count, float turn) {
  // A multiple of the petal count, so that tips fall on vertices even at one column per petal.
  const int columns = static_cast<int>(count) * Steps{1, 2, 10}.At(detail);
  const auto pointAt = [=](float u, float v) {
    const float petal = std::pow(std::abs(Cosine(180 * count * u)), 0.6F);
    const float reach = radius * v * (0.76F + 0.24F * petal);
    return Vec3{reach * Cosine(360 * u + turn), reach * Sine(360 * u + turn), height * (0.45F + 0.55F * v * v * petal)};
  };
  return Shapes::Surface(columns, Steps{1, 1, 5}.At(detail), pointAt, true).Paint([radius](const Vertex& vertex) {
    return Shaded(Colors::white, 0.42F * (1 - SmoothStep(0.35F, 0.95F, length(Vec2(vertex.position)) / radius)));
  });
}

}  // namespace

Shape Bow(Detail detail) {
  // From the knot outward: x, half the height and half the depth.
  static constexpr std::array<Vec3, 4> loop = {
      {{0, 0.1F, 0.07F}, {0.55F, 0.38F, 0.17F}, {0.93F, 0.46F, 0.14F}, {1.03F, 0, 0}}};
  const auto pointAt = [](float u, float v) {
    const Vec3 section = ProfileAlong(loop, v);
    const float up = Cosine(360 * u);
    // Pinches the loop at half its height, by up to three quarters at the knot and not at all from
    // v = 0.75.
    const float crease = 1 - 0.75F * Hump(up, 0.3F) * (1 - SmoothStep(0.3F, 0.75F, v));
    return Vec3{section.x, section.y * up + 0.14F * section.x, 0.14F - section.z * Sine(360 * u) * crease};
  };
  Shape bow = Shapes::Surface(Steps{4, 4, 24}.At(detail), Steps{2, 3, 15}.At(detail), pointAt, true);
  // Shading goes by x and suits only the loop at positive x, so it comes before the mirroring. The
  // knot follows after, or it would be doubled.
  bow.Paint(
      [](const Vertex& vertex) { return Shaded(Colors::white, 0.25F * SmoothStep(0.6F, 0.1F, vertex.position.x)); });
  bow.Mirror();
  if (detail != Detail::Hanger) bow += Bead(detail).Scale({0.2F, 0.23F, 0.3F}).Move({0, 0, 0.12F});
  return bow;
}

Shape BowTails(Detail detail, float length) {
  const auto pointAt = [length](float u, float v) {
    const float across = 2 * u - 1;
    // The middle of the ribbon is 16 percent shorter than its edges, which notches the end. v = 0
    // is that end and v = 1 the knot.
    const float down = (1 - v) * (1 - 0.16F * (1 - std::abs(across)));
    return Vec3{0.5F * down - across * (0.08F + 0.19F * down), -length * down,
                0.07F + 0.06F * Sine(400 * down) - 0.05F * across * across};
  };
  // The doubled count is even, so a column of vertices runs down the middle, where the notch has
  // its point.
  return Shapes::Surface(2 * Steps{1, 1, 3}.At(detail), Steps{1, 2, 12}.At(detail), pointAt)
      .Darken(0, -0.6F, 0.25F)
      .Mirror();
}

Shape Rose(Detail detail) {
  Shape rose = Petals(detail, 1, 0.25F, 5, 0);
  // Five petals stand 72 degrees apart, so a turn of 36 sets these in the gaps of the outer ring.
  if (detail != Detail::Hanger) rose += Petals(detail, 0.68F, 0.48F, 5, 36);
  if (Fine(detail)) rose += Petals(detail, 0.42F, 0.66F, 4, 10) + Petals(detail, 0.2F, 0.8F, 3, 50);
  return rose;
}

Shape Bead(Detail detail) {
  const Outline dome = Outlines::Arc({}, Vec2{1}, 0, 90, Steps{1, 1, 4}.At(detail));
  // The turn points the half dome out along z, with its open side to the cloth.
  return Shapes::Lathe(dome, Steps{4, 5, 12}.At(detail), 120).Turn({90, 0, 0});
}

}  // namespace sorvane::Trimmings
