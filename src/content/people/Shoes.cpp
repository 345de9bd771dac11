/*
 * Builds a right foot in its shoe, joins it to the leg and mirrors the result for the left side.
 * Skin and leather are sheets over the same foot surface, divided by an opening line that varies
 * with the angle. Heel, strap and bow are separate shapes, each bound to a single bone.
 */
#include <array>

#include "content/dresses/Trimmings.h"
#include "content/people/Limbs.h"
#include "content/people/Profile.h"
#include "content/shapes/Shapes.h"

namespace sorvane::Limbs {
namespace {

constexpr int skinSlot = 0;
constexpr int giltSlot = 1;
constexpr int leatherSlot = 2;

/// Slices from the ankle to the toe: z and y on the instep, then on the sole.
constexpr std::array<Vec4, 7> slices = {{
    {0.22F, 1.62F, -0.22F, 1.62F},
    {0.28F, 1.28F, -0.35F, 1.1F},
    {0.45F, 1.0F, -0.3F, 0.7F},
    {0.68F, 0.68F, 0.24F, 0.38F},
    {0.92F, 0.47F, 0.64F, 0.03F},
    {1.29F, 0.33F, 1.23F, 0.02F},
    {1.56F, 0.1F, 1.56F, 0.1F},
}};
// Read at the same level as the slices, so both tables need the same number of rows.
constexpr std::array<float, 7> halfWidths = {0.2F, 0.25F, 0.28F, 0.29F, 0.35F, 0.27F, 0};

// Each level is an oval: angle 0 lies on the instep, 180 on the sole, and 90 at level 3 is 0.29 to
// the side of their middle. Weight passes from the shin at level 0 to the foot at 1.2, half each
// at 0.6.
Spot OnFoot(float angle, float level, float lift) {
  const Vec4 slice = ProfileAt(slices, level);
  const Vec3 instep{Rig::ankle.x, slice.y, slice.x};
  const Vec3 sole{Rig::ankle.x, slice.w, slice.z};
  const Vec3 outward =
      (instep - sole) * (0.5F * Cosine(angle)) + worldRight * (ProfileAt(halfWidths, level) * Sine(angle));
  const Vec3 position = (instep + sole) * 0.5F + outward + Normalized(outward) * lift;
  return {position, Shared(Follow(Bone::RightShin), Bone::RightFoot, SmoothStep(0, 1.2F, level))};
}

/// The level at which the leather begins: low on the instep, high at the heel.
float Opening(float angle) { return 2.3F + 1.55F * Cosine(angle); }

SkinnedShape Shoe(Detail detail) {
  const int columns = Steps{6, 6, 24}.At(detail);
  SkinnedShape shoe;
  // The skin runs 0.1 of a level past the opening, under the leather, so no gap shows between
  // them.
  shoe.AddSheet({columns, Steps{2, 2, 10}.At(detail), true, true, skinSlot},
                [](float u, float v) { return OnFoot(AngleAround(u), v * (Opening(AngleAround(u)) + 0.1F), 0); });
  shoe.AddSheet({columns, Steps{3, 3, 16}.At(detail), true, true, leatherSlot}, [](float u, float v) {
    // At the toe instep and sole meet and the width is 0, so there is no outward direction to lift
    // along; without lift the last row closes in a point.
    return OnFoot(AngleAround(u), Lerp(Opening(AngleAround(u)), LastLevel(slices), v), v < 1 ? 0.025F : 0);
  });

  const Outline heel = Outlines::Spline(Outline{{0.08F, 0}, {0.1F, 0.45F}, {0.24F, 0.9F}}, Steps{1, 1, 4}.At(detail));
  shoe.Add(Shapes::Lathe(heel, Steps{3, 3, 12}.At(detail)).Move(Rig::ankle + Rig::heel + Vec3{0, 0, 0.06F}),
           Bone::RightFoot, leatherSlot);
  const Shape strap = Shapes::Lathe({{0.265F, 1.46F}, {0.27F, 1.64F}}, Steps{7, 7, 24}.At(detail));
  // It circles the ankle where the skin follows the shin, so it takes the same bone and does not
  // tilt with the foot.
  shoe.Add(Shape(strap).Move({Rig::ankle.x, 0, 0}), Bone::RightShin, leatherSlot);

  if (detail != Detail::Shop) {
    shoe.Add(Trimmings::Bow(detail).Scale(0.3F).Turn({-60, 0, 0}).Move({Rig::ankle.x, 0.52F, 0.97F}), Bone::RightFoot,
             giltSlot);
  }
  return shoe;
}

}  // namespace

SkinnedShape LegsInShoes(Detail detail) {
  constexpr float highestSeen = 8.4F;
  return (Leg(detail, highestSeen) += Shoe(detail)).Paired();
}

}  // namespace sorvane::Limbs
