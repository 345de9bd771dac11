/*
 * Builds plants from a few lathed and rounded shapes coloured by vertical gradients. Trees,
 * cypresses and bushes are modelled at unit size and scaled last, so their proportions hold at any
 * height or radius. Verge and FlowerBed set Flowers into a stone edging. Irregular plants draw
 * from a Dice in a fixed order, so adding or moving a draw changes what a seed yields.
 */
#include "content/street/Greenery.h"

#include <array>
#include <cmath>

#include "content/Palette.h"
#include "content/shapes/Ornaments.h"
#include "engine/base/Random.h"

namespace sorvane::Greenery {
namespace {

constexpr Color bark = Color::Hex(0xA9795F);
constexpr std::array petals = {Palette::rose, Colors::white, Color::Hex(0xFFD76A), Color::Hex(0xC9A2F0),
                               Color::Hex(0xFF9FB8)};

// The profile never reaches the axis, so both ends are open; the ground and the crown hide them.
Shape Trunk(float height, float radius) {
  return Shapes::Lathe({{radius * 1.6F, 0}, {radius, height * 0.2F}, {radius * 0.8F, height}}, 5)
      .Gradient(bark, Shaded(bark, 0.3F));
}

}  // namespace

Shape Foliage(const Vec3& radii, const Color& color, int sides, int rings) {
  return Shapes::Ellipsoid(radii, sides, rings).Gradient(Shaded(color, 0.24F), Lightened(color, 0.14F));
}

Shape Tree(float height, const Color& crown, int seed) {
  Dice dice(seed);
  // The crown's centre at 0.74 plus its radius of 0.26 puts the top at 1, so `height` is the
  // height of the main crown. The trunk ends at 0.55, inside the crown, which starts at 0.48.
  Shape tree = Trunk(0.55F, 0.04F) + Foliage({0.27F, 0.26F, 0.27F}, crown, 8, 5).Move({0, 0.74F, 0});
  const float start = dice.Float(0, 120);
  for (int clump = 0; clump < 3; ++clump) {
    const float radius = dice.Float(0.16F, 0.2F);
    // Moving a clump out before turning it carries it around the trunk, 120 degrees from the last.
    tree += Foliage({radius, radius * 0.88F, radius}, Shaded(crown, dice.Float(0, 0.06F)), 7, 4)
                .Move({0.2F, dice.Float(0.53F, 0.62F), 0})
                .Turn(Vec3{0, start + 120 * clump, 0});
  }
  return tree.Scale(height);
}

Shape DistantTree(float height, const Color& crown) {
  return (Trunk(0.4F, 0.04F) + Foliage({0.36F, 0.38F, 0.36F}, crown, 7, 4).Move({0, 0.62F, 0})).Scale(height);
}

Shape Cypress(float height) {
  constexpr Color needles = Color::Hex(0x5DB08A);
  return Shapes::Lathe({{0.04F, 0}, {0.16F, 0.14F}, {0.18F, 0.36F}, {0.11F, 0.74F}, {0, 1}}, 7, 90)
      .Gradient(Shaded(needles, 0.22F), Lightened(needles, 0.2F))
      .Scale(height);
}

Shape Bush(float radius, const Color& blooms, int seed) {
  Dice dice(seed);
  Shape bush = Foliage(Vec3{1}, leaf);
  for (int bloom = 0; bloom < 7; ++bloom) {
    // The first bloom sits near the top. The other six tilt 36 to 72 degrees, each in its own
    // 60-degree sector with up to 20 degrees of play.
    bush += Ornaments::Blossom(0.26F, blooms)
                .Move({0, 0.98F, 0})
                .Turn(Vec3{bloom == 0 ? 5 : dice.Float(36, 72), 60 * bloom + dice.Float(0, 20), 0});
  }
  // The ball sinks by 0.3 of its radius, which gives it a broad foot.
  return bush.Move({0, 0.7F, 0}).Scale(radius);
}

Shape Hedge(float length) {
  // The block starts 1 below the ground, so its lower edge is buried.
  return Shapes::Block({-length / 2, -1, -1.7F}, {length / 2, 4, 1.7F}, 1.2F)
      .Gradient(Shaded(leaf, 0.3F), Lightened(leaf, 0.04F));
}

Shape Flowers(const Vec2& size, int count, int seed) {
  Dice dice(seed);
  const float narrow = std::min(size.x, size.y);
  const float height = std::min(narrow * 0.4F, 1.6F);
  const float radius = std::min(narrow * 0.36F, 1.15F);
  Shape flowers = Shapes::Slab(Outlines::RoundedRectangle(size, narrow * 0.35F, 1), height, height * 0.5F)
                      .Gradient(Shaded(leaf, 0.3F), Shaded(leaf, 0.08F));
  for (int index = 0; index < count; ++index) {
    // The golden ratio spreads them evenly without lining them up.
    const Vec2 share{(index + 0.5F) / count, std::fmod(index * 0.618F + 0.3F, 1.0F)};
    // Centres keep 0.8 of a blossom's radius from the sides. For a depth of 4.2 and a radius of
    // 1.15 they stay within 1.18 of the middle.
    const Vec2 at = (share - 0.5F) * (size - radius * 1.6F);
    flowers += Ornaments::Blossom(radius, dice.Pick(petals))
                   .Turn(Vec3{dice.Float(0, 25), dice.Float(0, 360), 0})
                   .Move({at.x, height + dice.Float(0.1F, 0.45F) * radius, at.y});
  }
  return flowers;
}

Shape Verge(float length) {
  const Outline edge = Outlines::RoundedRectangle({length, 6.6F}, 3);
  Shape verge =
      Shapes::Slab(edge, 0.5F).Paint(Palette::cream) + Shapes::Patch(Outlines::Inset(edge, 0.6F), 0.55F).Paint(lawn);
  verge += Flowers({length * 0.42F, 4.2F}, 6, 12).Move({0, 0.5F, 0});
  // Mirror applies to the bush alone, before it joins the verge, so the flowers are not doubled.
  return verge += Foliage(Vec3{2.7F}, lime, 8, 4).Move({length / 2 - 5, 2.2F, 0}).Mirror();
}

Shape FlowerBed(const Vec2& size, int seed) {
  constexpr float areaPerFlower = 8;
  Shape bed = Shapes::Slab(Outlines::RoundedRectangle(size, 2), 1).Paint(Palette::cream);
  // The count is rounded down: 10 by 6 gives 60 / 8, so 7 flowers. The mound leaves 0.7 of edging
  // on each side and starts 0.2 below its top.
  return bed += Flowers(size - 1.4F, static_cast<int>(size.x * size.y / areaPerFlower), seed).Move({0, 0.8F, 0});
}

}  // namespace sorvane::Greenery
