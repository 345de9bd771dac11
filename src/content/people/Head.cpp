#include "content/people/Head.h"

#include <array>

#include "content/people/Profile.h"
#include "content/shapes/Shapes.h"

namespace sorvane {
namespace {

/// From the chin up: height, half the width, and z in front and behind.
constexpr std::array<Vec4, 9> sections = {{
    {15.3F, 0, 0.72F, 0.72F},
    {15.39F, 0.4F, 1.03F, 0.22F},
    {15.69F, 0.89F, 1.22F, -0.38F},
    {16.15F, 1.25F, 1.33F, -0.95F},
    {16.75F, 1.39F, 1.31F, -1.34F},
    {17.4F, 1.4F, 1.32F, -1.45F},
    {18.0F, 1.17F, 1.08F, -1.25F},
    {18.42F, 0.68F, 0.58F, -0.78F},
    {18.6F, 0, -0.1F, -0.1F},
}};

/// What a face's picture covers.
constexpr Rect faceArea{{-1.4F, 15.2F}, {1.4F, 18}};
constexpr float noseHeight = 16.22F;

Spot HeadSpot(float angle, float level, bool withNose) {
  const Vec4 section = ProfileAt(sections, level);
  const float forward = Cosine(angle);
  // A face is flatter than the back of the head.
  const float bulge = forward > 0 ? forward * (1.25F - 0.25F * forward) : forward;
  Vec3 position{section.y * Sine(angle), section.x, (section.z + section.w + (section.z - section.w) * bulge) / 2};
  if (withNose && forward > 0) {
    const float above = position.y - noseHeight;
    position.z += 0.16F * Hump(position.x, 0.15F) * Hump(above, above > 0 ? 0.26F : 0.11F);
  }

  const Vec2 onPicture{forward > 0 ? position.x : std::copysign(faceArea.max.x, angle), position.y};
  const Vec2 uv = glm::clamp((onPicture - faceArea.min) / faceArea.Size(), 0.01F, 0.99F);
  // Leaning the normals forward keeps the light on the face even.
  return {
      .position = position, .weights = Follow(Bone::Head), .uv = uv, .lean = Vec3{0, 0.25F, 0.7F} * Clamp01(forward)};
}

Shape EarWithPearl(Detail detail) {
  const int sides = Steps{4, 4, 14}.At(detail);
  Shape ear = Shapes::Ellipsoid({0.1F, 0.3F, 0.2F}, sides, sides / 2).Turn({-10, -25, -10}).Move({1.39F, 16.5F, 0});
  ear.Paint(Color::Hex(0xFFEDE8));
  ear += Shapes::Sphere(0.11F, sides, sides / 2).Paint(OwnColor(Colors::white)).Move({1.38F, 16.14F, 0.1F});
  return ear.MapUv({Vec2{0.01F}, Vec2{0.01F}});
}

}  // namespace

SkinnedShape HeadShape(Detail detail) {
  const bool close = detail != Detail::Shop;
  const Grid grid = detail == Detail::Close ? Grid{28, 24, true}
                                            : Grid{Steps{12, 12, 72}.At(detail), Steps{8, 8, 64}.At(detail), true};
  SkinnedShape head;
  head.AddSheet(grid, [close](float u, float v) {
    // Columns crowd toward the face.
    const float even = AngleAround(u);
    return HeadSpot(even - 24 * Sine(even), v * LastLevel(sections), close);
  });
  if (close) head.Add(EarWithPearl(detail).Mirror(), Bone::Head);
  return head;
}

}  // namespace sorvane
