/*
 * Models hats and glasses directly in the body's space. Hats are profiles turned about an upright
 * axis, built around the middle of their band and then set on the head by one shared step, so that
 * all of them sit alike. Glasses are built for the right eye only, bent to the face and mirrored
 * at the end.
 */
#include "content/people/Headwear.h"

#include "content/Palette.h"
#include "content/people/Profile.h"
#include "content/people/SkinnedShape.h"
#include "content/shapes/Shapes.h"

namespace sorvane::Headwear {
namespace {

constexpr Vec3 eye{0.62F, 16.72F, 1.5F};

Shape Turned(const Outline& profile, Detail detail) {
  // A hat has 15 sides in the shop, 30 close up or on a card, and 48 for the designer.
  return Shapes::Lathe(Outlines::Spline(profile, Steps{1, 1, 4}.At(detail)), Steps{15, 15, 48}.At(detail), 80);
}

/// Sets a hat that was made about its band's middle on the hair, tipped back so that the face shows.
Shape Worn(Shape hat, float roll = 0) { return hat.Turn({-16, 0, roll}).Move({0, 17.85F, -0.22F}); }

/// Frames around a right lens that is given about the eye's middle.
Shape Framed(const Outline& lens, float thickness, bool dark, Detail detail) {
  const auto place = [](const Vec2& point) {
    const float x = eye.x + point.x;
    // Depth falls with the square of the distance from the nose, so frames curve around the face:
    // z is 1.56 at the middle and about 1.5 at the eye.
    return Vec3{x, eye.y + point.y, eye.z + 0.06F - 0.16F * x * x};
  };
  Outline ring = lens;
  // The first point is repeated so that the spline also rounds the closing stretch, and is dropped
  // again afterwards.
  ring.push_back(lens.front());
  ring = Outlines::Spline(ring, Steps{1, 1, 4}.At(detail));
  ring.pop_back();

  Polyline inner;
  Polyline outer;
  for (const Vec2& point : ring) {
    inner.push_back(place(point));
    // Points are pushed away from the eye's middle, so a lens outline has to run around that
    // middle. The rim is thicker above than below: 0.0875 against 0.056 for a thickness of 0.07.
    outer.push_back(place(point + Normalized(point) * thickness * (point.y > 0 ? 1.25F : 0.8F)));
  }
  Shape side = Shapes::Loft({inner, outer});
  const Vec3 rise{0, thickness, 0};
  const auto bar = [&rise](const Vec3& from, const Vec3& to) { return Shapes::Quad(from, from + rise, to + rise, to); };
  // Half the bridge, from the nose's middle at x = 0 to x = 0.22; mirroring adds the rest.
  side += bar(place({-eye.x, 0.12F}), place({-0.4F, 0.08F}));
  side += bar(place({0.5F, 0.1F}), {1.42F, 16.84F, 0.95F}) + bar({1.42F, 16.84F, 0.95F}, {1.5F, 16.8F, 0});
  if (dark) {
    // The glass is filled from the same ring as the rim's inner edge and bent by the same
    // function, so the two meet without a gap.
    side += Shapes::Fill(ring)
                .Deform([&place](const Vec3& point) { return place(Vec2(point)); })
                .Gradient(OwnColor(Color::Hex(0xA8628A)), OwnColor(Palette::ink));
  }
  return side.Mirror();
}

}  // namespace

Shape SunHat(Detail detail) {
  Shape brim = Turned({{3.15F, -0.42F}, {2.5F, -0.08F}, {1.72F, 0}}, detail).Deform([](const Vec3& point) {
    // Front and back rise while the sides dip, by about 0.22 at the brim's edge.
    return point + worldUp * (0.022F * (point.z * point.z - point.x * point.x));
  });
  const Shape band = Turned({{1.74F, -0.02F}, {1.66F, 0.45F}}, detail).Paint(OwnColor(Palette::cream));
  return Worn(brim + band + Turned({{1.66F, 0.45F}, {1.25F, 1.15F}, {0, 1.42F}}, detail), 5);
}

Shape Beret(Detail detail) {
  Shape beret = Turned({{1.62F, -0.05F}, {2.1F, 0.42F}, {1.72F, 0.98F}, {0, 1.32F}}, detail).Darken(0, 0.5F, 0.2F);
  beret += Shapes::Rod({0, 1.25F, 0}, {0.06F, 1.62F, 0}, 0.08F, Steps{3, 3, 8}.At(detail));
  return Worn(beret.Move({0.12F, 0.02F, 0}), -13);
}

Shape Boater(Detail detail) {
  constexpr Color straw = OwnColor(Color::Hex(0xF3D9A0));
  const Shape brim = Turned({{2.6F, 0.1F}, {1.68F, 0.02F}}, detail).Paint(straw);
  // Wall and top are turned separately, since a single spline would round off the edge between
  // them.
  const Shape crown = (Turned({{1.66F, 0.6F}, {1.58F, 1.2F}}, detail) + Turned({{1.58F, 1.2F}, {0, 1.3F}}, detail));
  return Worn(brim + Turned({{1.7F, 0}, {1.66F, 0.6F}}, detail) + Shape(crown).Paint(straw), -4);
}

Shape PeakedCap(Detail detail) {
  const Shape peak = Shapes::Surface(Steps{6, 6, 16}.At(detail), 1, [](float u, float v) {
    const float angle = 140 * u - 70;
    // The peak stands out 1.3 in the middle and almost nothing at its ends, where the cosine is
    // taken at 87.5 degrees. It also droops more the further it stands out.
    const float out = (1 - v) * 1.3F * Cosine(angle * 1.25F);
    return Vec3{1.72F * Sine(angle), -0.2F - 0.36F * out, 1.72F * Cosine(angle) + out};
  });
  const Shape dome = Turned({{1.76F, -0.25F}, {1.68F, 0.45F}, {1.1F, 1.08F}, {0, 1.3F}}, detail);
  return Worn(dome + Shape(peak).Paint(Shaded(Colors::white, 0.15F)));
}

Shape RoundGlasses(Detail detail) { return Framed(Outlines::Ellipse({0.46F, 0.43F}, 10), 0.07F, false, detail); }

Shape CatEyeGlasses(Detail detail) {
  const Outline lens = {{0, -0.36F},   {0.34F, -0.24F}, {0.5F, 0.08F},    {0.6F, 0.44F},
                        {0.1F, 0.38F}, {-0.34F, 0.26F}, {-0.44F, -0.02F}, {-0.3F, -0.28F}};
  return Framed(lens, 0.09F, false, detail);
}

Shape Sunglasses(Detail detail) {
  const Outline lens = {{0.05F, -0.46F}, {0.42F, -0.32F}, {0.54F, 0.05F},   {0.46F, 0.34F},
                        {0, 0.38F},      {-0.38F, 0.3F},  {-0.45F, -0.02F}, {-0.3F, -0.34F}};
  return Framed(lens, 0.1F, true, detail);
}

}  // namespace sorvane::Headwear
