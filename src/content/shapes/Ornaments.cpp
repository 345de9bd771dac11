/*
 * Makes small decorations out of outlines, lofts and surfaces, and answers each as a new shape
 * that the caller places and colours. Awnings and parasols build a single stripe and repeat it
 * into two sets, even and odd, which `Stripes::Painted` tints and joins. Frames and portals share
 * `Band` and differ in whether the outline is closed.
 */
#include "content/shapes/Ornaments.h"

#include <cmath>

#include "content/Palette.h"

namespace sorvane::Ornaments {
namespace {

/// A half round flap below the x axis.
Shape Scallop(float width) {
  return Shapes::Fill(Outlines::Arc({}, {width / 2, width * 0.55F}, 180, 360, 4)).TwoSided();
}

/// The four faces of a band between two upright outlines; doubled rows keep its edges sharp.
Shape Band(const Outline& outer, const Outline& inner, float depth, bool closed) {
  // Eight rows make seven strips: the outer, front, inner and back faces, and between them three
  // strips of no width where a row is doubled. Both outlines need the same number of points, as
  // they are joined point by point.
  const Polyline outerBack = Outlines::Upright(outer, depth / 2);
  const Polyline outerFront = Outlines::Upright(outer, -depth / 2);
  const Polyline innerFront = Outlines::Upright(inner, -depth / 2);
  const Polyline innerBack = Outlines::Upright(inner, depth / 2);
  return Shapes::Loft({outerBack, outerFront, outerFront, innerFront, innerFront, innerBack, innerBack, outerBack},
                      closed);
}

}  // namespace

// Tints copies, so the same stripes can be painted again in other colours.
Shape Stripes::Painted(const Color& evenColor, const Color& oddColor) const {
  return Shape(even).Tint(evenColor) + Shape(odd).Tint(oddColor);
}

Stripes Awning(const Vec3& size, int stripes) {
  const float width = size.x / stripes;
  std::vector<Polyline> rows;
  // A quarter of an ellipse: it begins at the front edge, at y = -size.y and z = -size.z, and
  // climbs to the wall at the origin.
  for (const Vec2& point : Outlines::Arc({0, -size.y}, {size.z, size.y}, 0, 90, 3)) {
    rows.push_back({{-width / 2, point.y, -point.x}, {width / 2, point.y, -point.x}});
  }
  Shape stripe = Shapes::Loft(rows, false) + Scallop(width).Move({0, -size.y, -size.z});
  // Moves the stripe to the left end. With a width of 12 and 4 stripes it goes to -4.5, and the
  // copies follow at -1.5, 1.5 and 4.5.
  stripe.Move({(width - size.x) / 2, 0, 0});

  Stripes awning;
  for (int index = 0; index < stripes; ++index) {
    (index % 2 == 0 ? awning.even : awning.odd) += Shape(stripe).Move({width * index, 0, 0});
  }
  // The cheeks repeat the curve of the cloth, so that they close against it, and one more corner
  // at the wall completes the outline. `Mirror` adds the cheek at the other end; both take the
  // even colour.
  Outline cheek = Outlines::Arc({0, -size.y}, {size.z, size.y}, 0, 90, 3);
  cheek.emplace_back(0, -size.y);
  awning.even += Shapes::Fill(cheek).TwoSided().Turn(Vec3{0, 90, 0}).Move({size.x / 2, 0, 0}).Mirror();
  return awning;
}

Stripes Parasol(float radius, float height, int stripes) {
  // Half the angle of one stripe. With 8 stripes it is 22.5 degrees, so at a radius of 10 the
  // lower edge is 7.65 wide and lies 9.24 from the pole; the scallop is given the same width and
  // distance.
  const float half = pi / stripes;
  std::vector<Polyline> rows;
  for (const Vec2& point : Outline{{1, 0}, {0.8F, 0.36F}, {0.36F, 0.66F}, {0, 1}}) {
    const Vec3 right{std::sin(half) * radius * point.x, height * point.y, -std::cos(half) * radius * point.x};
    rows.push_back({right * Vec3{-1, 1, 1}, right});
  }
  Shape stripe = Shapes::Loft(rows, false);
  stripe += Scallop(2 * std::sin(half) * radius).Scale({1, 0.8F, 1}).Move({0, 0, -std::cos(half) * radius});
  // Half of the stripes go round here, and the odd ones are the same set turned by one stripe: 4
  // at every 90 degrees, then 4 more shifted by 45. The count therefore has to be even.
  stripe.Around(stripes / 2);
  return {stripe, Shape(stripe).Turn(Vec3{0, 360.0F / stripes, 0})};
}

Shape Drape(const Vec2& size, int folds, float gather) {
  constexpr float foldDepth = 0.45F;
  constexpr float tieHeight = 0.4F;
  // Two columns for each fold put every vertex on a crest or in a hollow. Five rows place one
  // exactly at the tie, at 0.4; cloth that is not gathered has straight sides and needs just one.
  Shape cloth = Shapes::Surface(folds * 2, gather > 0 ? 5 : 1, [&](float u, float v) {
    // How much of `gather` applies: 0.75 at the hem, 1 at the tie and 0 at the rail. The edge at u
    // = 0 stays in place, so the cloth is drawn to that side. With a gather of 0.6 it is 40 % of
    // its width at the tie and 55 % at the hem.
    const float pinch = v > tieHeight ? std::pow((1 - v) / (1 - tieHeight), 2.0F) : 0.75F + 0.25F * v / tieHeight;
    const float fold = std::cos(u * 2 * pi * folds) * foldDepth * (1 - 0.4F * v);
    return Vec3{(u * (1 - gather * pinch) - 0.5F) * size.x, v * size.y, fold};
  });
  cloth.Paint([](const Vertex& vertex) { return Shaded(Colors::white, vertex.position.z > 0 ? 0.2F : 0); });
  return cloth.TwoSided();
}

Shape Bead(float radius, const Vec3& at) { return Shapes::Sphere(radius, 6, 4).Move(at); }

Shape Leg(const Vec3& top, float radius) {
  // The foot stands at y = 0, narrower than the top, and `top.y` is the leg's height.
  return Shapes::Lathe({{radius * 0.55F, 0}, {radius, top.y}}, 6).Move({top.x, 0, top.z});
}

Shape Frame(const Outline& outline, float width, float depth) {
  return Band(outline, Outlines::Inset(outline, width), depth, true);
}

Shape Portal(const Outline& outline, float width, float depth) {
  Outline inner = Outlines::Inset(outline, width);
  // The inset also shifts the two open ends, so they are put back level with the outer feet. The
  // outline has to begin and end at its feet.
  inner.front().y = outline.front().y;
  inner.back().y = outline.back().y;
  return Band(outline, inner, depth, false);
}

Shape Bow(float width) {
  const Outline wing{{0, -0.06F}, {0.4F, -0.26F}, {0.5F, -0.12F}, {0.5F, 0.16F}, {0.38F, 0.3F}, {0, 0.06F}};
  Shape bow = Shapes::Extrude(wing, 0.14F).Mirror();
  bow += Shapes::Sphere(0.13F, 5, 3).Tint(Shaded(Colors::white, 0.1F));
  return bow.Scale(width);
}

Shape Heart(float width, float depth) { return Shapes::Extrude(Outlines::Heart(width, 14), depth); }

Outline Frock(float height) {
  const Outline right{{0, -0.5F},     {0.22F, -0.47F}, {0.42F, -0.36F}, {0.28F, -0.08F}, {0.1F, 0.13F},
                      {0.18F, 0.32F}, {0.15F, 0.5F},   {0.09F, 0.5F},   {0, 0.33F}};
  Outline outline;
  for (const Vec2& point : right) outline.push_back(point * height);
  // Walks back down the left side without the first and last points, which lie on the axis and
  // would be doubled: 9 points and 7 mirrored ones make 16.
  for (std::size_t at = right.size() - 2; at > 0; --at) outline.push_back(right[at] * Vec2{-height, height});
  return outline;
}

Shape Blossom(float radius, const Color& petals) {
  constexpr int petalCount = 5;
  constexpr std::uint32_t rimCount = petalCount * 3;
  Shape blossom;
  blossom.AddVertex({{}, worldUp, {}, Shaded(petals, 0.08F)});
  for (int petal = 0; petal < petalCount; ++petal) {
    // Each petal takes 72 degrees: a notch at 0.62 of the radius, then two corners at full radius,
    // 19 and 53 degrees further on.
    for (const Vec2& point : {Vec2{0, 0.62F}, Vec2{19, 1}, Vec2{53, 1}}) {
      const float angle = Radians(72 * petal + point.x);
      blossom.AddVertex({Vec3{std::cos(angle), 0.1F, std::sin(angle)} * point.y, worldUp, {}, Lightened(petals, 0.1F)});
    }
  }
  // A fan around vertex 0. The remainder wraps the last rim vertex, 15, back to 1 and so closes
  // the ring.
  for (std::uint32_t at = 1; at <= rimCount; ++at) blossom.AddTriangle(0, at % rimCount + 1, at);
  return (blossom += Shapes::Patch(Outlines::Circle(0.3F, 5), 0.08F).Paint(Palette::gold)).Scale(radius);
}

Shape Leaf(float reach, float width, float rise, float tipY) {
  return Shapes::Surface(2, 4,
                         [=](float u, float v) {
                           // The width is zero at the stem and at the tip, and greatest at about
                           // 0.59 of the length.
                           const float side = (u - 0.5F) * width * std::sin(pi * std::pow(v, 1.3F));
                           // The arch adds `rise` at the middle and nothing at the ends, while
                           // `tipY` comes in evenly. With a rise of 2 and a tip at -1 the middle
                           // is at 1.5.
                           const float y = 4 * rise * v * (1 - v) + tipY * v;
                           return Vec3{side, y - std::abs(side) * 0.45F, v * reach};
                         })
      .Paint([](const Vertex& vertex) { return Shaded(Colors::white, 0.3F * (1 - vertex.uv.y)); })
      .TwoSided();
}

}  // namespace sorvane::Ornaments
