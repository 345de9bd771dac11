/*
 * Builds small props from primitives that carry their own paint, so that callers decide the slot,
 * as the furniture does when it passes a bouquet or a looking glass through Detail. Bottle and
 * Bouquet are modelled at unit size and scaled as their last step, which lets their inner numbers
 * be read as proportions.
 */
#include "content/furniture/Props.h"

#include <array>
#include <cmath>

#include "content/Palette.h"
#include "content/street/Greenery.h"

namespace sorvane::Props {

using namespace Shapes;

Shape GiftBox(const Vec3& size, const Color& paper, const Color& ribbon) {
  // The ribbon is a second box through the first, 0.1 larger in height and depth, so that it
  // stands 0.05 clear of the paper rather than sharing its faces.
  const float band = size.x * 0.18F;
  Shape box = Box(size).Paint(paper) + Box({band, size.y + 0.1F, size.z + 0.1F}).Paint(ribbon);
  return box.Move({0, size.y / 2, 0});
}

Shape HatBox(float radius, float height, const Color& paper, const Color& lid) {
  const float rim = radius * 1.07F;
  return Lathe({{radius, 0}, {radius, height}}, 10).Paint(paper) +
         Lathe({{rim, height * 0.72F}, {rim, height}, {0, height}}, 10).Paint(lid);
}

Shape FoldedClothes(int count, int firstColor) {
  constexpr std::array cloth = {Palette::rose, Palette::cream, Palette::mint, Color::Hex(0xC9A2F0), Palette::gold};
  Shape pile;
  for (int index = 0; index < count; ++index) {
    // The colour index wraps: with firstColor 3, the fifth piece takes (3 + 4) % 5 = 2. A count of
    // zero gives an empty pile.
    pile += Block({-1.5F, 0, -1.3F}, {1.5F, 0.62F, 1.3F})
                .Turn(Vec3{0, index % 2 == 0 ? 5 : -6, 0})
                .Move({0, index * 0.66F, 0})
                .Paint(cloth[(firstColor + index) % cloth.size()]);
  }
  return pile;
}

Shape PaperBag(const Color& paper) {
  Shape bag = Block({-1.1F, 0, -0.5F}, {1.1F, 2.4F, 0.5F}).Paint(paper);
  const Outline handle = Outlines::Arc({0, 2.4F}, {0.6F, 0.9F}, 0, 180, 3);
  return bag += Tube(Outlines::Upright(handle), 0.09F, 3, {.caps = false}).Paint(Palette::plum);
}

Shape Shoes(const Color& leather) {
  const Outline side{{-1.2F, 0}, {-0.1F, 0}, {0.6F, 0.75F}, {0.8F, 0}, {1.05F, 1.6F}, {-0.3F, 0.55F}};
  return Extrude(side, 0.6F).Paint(leather).Turn(Vec3{0, -30, 0}).Repeat(2, {0.5F, 0, -0.9F}).Move({-0.2F, 0, 0.4F});
}

Shape Bottle(float height, const Color& glass) {
  Shape bottle = Lathe({{0.2F, 0}, {0.34F, 0.35F}, {0.08F, 0.72F}}, 6, 90).Paint(glass);
  return (bottle += Lathe({{0.08F, 0.7F}, {0.15F, 0.9F}, {0, 1}}, 4).Paint(Palette::gold)).Scale(height);
}

Shape Bouquet(float radius, const Color& first, const Color& second, int count) {
  constexpr float goldenAngle = 137.5F;
  Shape bouquet = Greenery::Foliage(Vec3{0.92F}, Shaded(Greenery::leaf, 0.08F));
  for (int index = 0; index < count; ++index) {
    // Even steps of the cosine give the blossoms even shares of the sphere. With 20 of them the
    // tilt runs from about 11 degrees to 96, just past the equator, so the underside stays leaf.
    const float tilt = Degrees(std::acos(1 - 1.15F * (index + 0.3F) / count));
    // Size falls with the root of the count, so that more blossoms cover about the same area.
    bouquet += Ornaments::Blossom(1.45F / std::sqrt(count), index % 3 == 1 ? second : first)
                   .Move({0, 0.95F, 0})
                   .Turn(Vec3{tilt, goldenAngle * index, 0});
  }
  return bouquet.Scale(radius);
}

Shape LookingGlass(const Outline& outline) {
  Shape glass = Fill(outline).Gradient(Color::Hex(0xA6DCFF), Color::Hex(0xEAFDFF));
  const Bounds bounds = glass.GetBounds();
  // Limits the glints by width and by height: glass of 4 by 12 gives min(1.2, 2.04) = 1.2. The
  // bounds are taken before the glints join the mesh.
  const float reach = std::min(bounds.Size().x * 0.3F, bounds.Size().y * 0.17F);
  const auto glint = [&](float y, float length, float thickness) {
    return Fill({{-length, y - length},
                 {length, y + length},
                 {length, y + length + thickness},
                 {-length, y - length + thickness}});
  };
  return glass += (glint(reach * 0.4F, reach, reach * 0.6F) + glint(-reach * 0.3F, reach * 0.75F, reach * 0.22F))
                      .Move(bounds.Center() - worldForward * 0.04F);
}

}  // namespace sorvane::Props
