/*
 * Describes trunk and neck as a surface over an angle and a level, and gives points on it or
 * lifted off it. Position, normal and bone weights come from the same surface, so what is laid
 * over the skin bends and shades with it. The skin itself is a sheet of such points, tinted and
 * then softened at the shoulders.
 */
#include "content/people/Torso.h"

#include <array>

#include "content/people/Profile.h"

namespace sorvane::Torso {
namespace {

/// Height, half the width, and the depths in front and behind, for each level.
constexpr std::array<Vec4, 9> sections = {{
    {11.2F, 0.93F, 0.68F, 0.62F},
    {12.35F, 1.08F, 0.84F, 0.68F},
    {12.95F, 1.2F, 0.86F, 0.73F},
    {13.5F, 1.28F, 0.82F, 0.73F},
    {13.94F, 1.52F, 0.67F, 0.68F},
    {14.31F, 1.38F, 0.5F, 0.59F},
    {14.74F, 0.63F, 0.35F, 0.48F},
    {15.15F, 0.41F, 0.33F, 0.42F},
    {15.9F, 0.43F, 0.38F, 0.46F},
}};

constexpr float bustHeight = 12.92F;

// Peaks at 0.38 where x is 0.5 to either side, and falls more gently towards the middle than
// outwards. Between the peaks, at x = 0 and bust height, about 0.29 is left.
float BustAt(float x, float y) {
  const float across = std::abs(x) - 0.5F;
  return 0.38F * Hump(across, across > 0 ? 0.55F : 0.95F) * Hump(y - bustHeight, y > bustHeight ? 0.66F : 0.52F);
}

Vec3 PointAt(float angle, float level) {
  const Vec4 section = ProfileAt(sections, level);
  const float x = section.y * Sine(angle);
  const float forward = Cosine(angle);
  // Front and back have their own depths and meet at z = 0 at the sides. The bust fades in as the
  // surface turns forward, so it makes no step there.
  const float z =
      forward > 0 ? section.z * forward + BustAt(x, section.x) * SmoothStep(0, 0.6F, forward) : section.w * forward;
  return {x, section.x, z};
}

// A share of shading, not a dent: up to 0.4 along a line that rises outwards, strongest at x =
// 0.52 and y = 14.34, and none at the back.
float CollarboneHollows(const Vec3& position) {
  const float x = std::abs(position.x);
  return position.z > 0 ? 0.4F * Hump(position.y - 14.27F - 0.13F * x, 0.07F) * Hump(x - 0.52F, 0.36F) : 0;
}

}  // namespace

// The normal comes from fixed steps of 3 degrees and 0.15 levels, so it does not depend on a
// sheet's grid. Weights are taken before lifting, so cloth moves with the skin beneath it. The
// long lean outweighs the sheet's own normal.
Spot At(float angle, float level, float lift) {
  const Vec3 around = PointAt(angle + 3, level) - PointAt(angle - 3, level);
  const Vec3 upward = PointAt(angle, level + 0.15F) - PointAt(angle, level - 0.15F);
  const Vec3 normal = Normalized(cross(around, upward));
  const Vec3 onSkin = PointAt(angle, level);
  return {.position = onSkin + normal * lift, .weights = WeightsAt(onSkin), .lean = normal * 8.0F};
}

float AngleAtWidth(float x, float level) { return Degrees(std::asin(Clamp01(x / ProfileAt(sections, level).y))); }

// Hips alone up to 11.3, chest alone from 12.6 to 14.9, head alone from 15.9; halfway, at 11.95,
// hips and chest hold half each.
BoneWeights WeightsAt(const Vec3& position) {
  const BoneWeights trunk = Shared(Follow(Bone::Hips), Bone::Chest, SmoothStep(11.3F, 12.6F, position.y));
  return Shared(trunk, Bone::Head, SmoothStep(14.9F, 15.9F, position.y));
}

SkinnedShape Skin(Detail detail, const std::function<float(float)>& fromLevel) {
  constexpr Color shade = Color::Hex(0xEDCBC4);
  SkinnedShape skin;
  skin.AddSheet({columns.At(detail), rows.At(detail), true}, [&](float u, float v) {
    const float angle = AngleAround(u);
    // Rows below the starting level collapse onto it, and AddSheet drops their flat triangles, so
    // the skin ends in a clean edge at any angle.
    Spot spot = At(angle, std::max(v * top, fromLevel(angle)));
    const float collarbones = Fine(detail) ? CollarboneHollows(spot.position) : 0;
    spot.color = Lerp(Colors::white, shade, collarbones + SmoothStep(14.8F, 15.45F, spot.position.y));
    return spot;
  });
  SoftenShoulders(skin);
  return skin;
}

// Turns normals near x = 1.22 to point away from the shoulder joint, as on a round arm, and leaves
// positions alone. It reads the finished normals, so it must follow the sheets it is to soften.
void SoftenShoulders(SkinnedShape& shape) {
  for (std::size_t index = 0; index < shape.mesh.positions.size(); ++index) {
    const Vec3& position = shape.mesh.positions[index];
    const float nearCrease = Hump(std::abs(position.x) - 1.22F, 0.4F) * SmoothStep(13.1F, 13.7F, position.y);
    const Vec3 rounded = Normalized(Vec3{0, (position.y - Rig::shoulder.y) + 0.1F, position.z - Rig::shoulder.z});
    shape.mesh.normals[index] = Normalized(Lerp(shape.mesh.normals[index], rounded, 1.1F * nearCrease));
  }
}

}  // namespace sorvane::Torso
