/*
 * Models the right arm with its hand, and the right leg, as sheets drawn through tables of
 * cross-sections. Each point gets bone weights that blend over a stretch around every joint, so
 * elbows, wrists and knees bend smoothly. Sections that clothing covers are dropped first, and the
 * sheet then starts at the last one still hidden. AroundArm gives both the arm's axis and its
 * weights, so whatever else is built on it bends in the same places.
 */
#include "content/people/Limbs.h"

#include <array>
#include <span>

#include "content/people/Profile.h"
#include "content/people/Torso.h"
#include "content/shapes/Shapes.h"

namespace sorvane::Limbs {
namespace {

/// The way along the arm, half its thickness from the back of the hand to the palm, and half its breadth.
constexpr std::array<Vec3, 8> armToWrist = {{
    {-0.45F, 0, 0},
    {-0.31F, 0.32F, 0.32F},
    {0.15F, 0.44F, 0.45F},
    {1.25F, 0.36F, 0.39F},
    {2.3F, 0.28F, 0.3F},
    {3.05F, 0.3F, 0.32F},
    {4.2F, 0.19F, 0.23F},
    {4.95F, 0.14F, 0.19F},
}};
// Either list continues the arm's sections past the wrist. The mitten reaches 6.4 and stands in
// for four fingers; the palm stops at 5.8, still 0.2 in half breadth, where separate fingers take
// over.
constexpr std::array<Vec3, 3> mitten = {{{5.55F, 0.13F, 0.32F}, {6.15F, 0.08F, 0.25F}, {6.4F, 0, 0}}};
constexpr std::array<Vec3, 3> palm = {{{5.35F, 0.13F, 0.27F}, {5.68F, 0.1F, 0.29F}, {5.8F, 0, 0.2F}}};

/// Height, half the width, half the depth, and how far forward its middle lies.
constexpr std::array<Vec4, 8> legSections = {{
    {9.6F, 0.76F, 0.8F, 0},
    {8.4F, 0.69F, 0.74F, 0.02F},
    {7.0F, 0.56F, 0.61F, 0.04F},
    {5.85F, 0.42F, 0.46F, 0.04F},
    {5.05F, 0.39F, 0.43F, 0},
    {4.05F, 0.44F, 0.5F, -0.09F},
    {2.6F, 0.28F, 0.31F, -0.04F},
    {1.5F, 0.21F, 0.23F, 0},
}};

// The arm's direction turned a quarter in the xy plane, so it is square to the arm and points away
// from the body.
constexpr Vec3 armOutward{-Rig::armDirection.y, Rig::armDirection.x, 0};

/// A tapering finger through points in the wrist bone's space.
Shape Finger(const Polyline& joints, float radius, Detail detail) {
  // A finger thins steadily to 0.7 of its radius, and its last 14 percent also rounds off, leaving
  // about 0.22 at the tip.
  const auto taper = [](float way) { return (1 - 0.3F * way) * std::sqrt(1 - 0.9F * SmoothStep(0.86F, 1, way)); };
  const Polyline path = Outlines::Spline(joints, Steps{1, 1, 6}.At(detail));
  return Shapes::Tube(path, radius, Steps{3, 3, 10}.At(detail), {.caps = detail != Detail::Shop, .swell = taper})
      .Transform(Compose(Rig::wrist, Rig::RestRotation(Bone::RightWrist)));
}

Shape Fingers(Detail detail) {
  Shape fingers = Finger({{-0.02F, 0.08F, 0.18F}, {-0.1F, 0.35F, 0.5F}, {-0.16F, 0.45F, 0.88F}}, 0.105F, detail);
  // In the shop the thumb is enough, as the mitten already covers the rest.
  if (detail == Detail::Shop) return fingers;

  // From the forefinger on: where it starts across the palm, its length and how far it curls.
  constexpr std::array<Vec3, 4> others = {
      {{0.2F, 0.8F, 0.12F}, {0.065F, 0.86F, 0.24F}, {-0.07F, 0.8F, 0.26F}, {-0.2F, 0.66F, 0.12F}}};
  for (const Vec3& finger : others) {
    const Vec3 knuckle{-0.03F, finger.x, 0.6F};
    // The sideways part makes the fingers fan out, by 0.06 for the forefinger and -0.06 for the
    // last; the other part bends them toward the palm.
    const Vec3 spread{-finger.z, finger.x * 0.3F, 0};
    fingers += Finger(
        {knuckle, knuckle + spread * 0.3F + Vec3{0, 0, finger.y * 0.55F}, knuckle + spread + Vec3{0, 0, finger.y}},
        0.083F, detail);
  }
  return fingers;
}

BoneWeights LegWeights(float height) {
  // The hips hand over to the thigh between 10.2 and 8.8, with equal shares at 9.5, and the thigh
  // to the shin between 5.95 and 4.85.
  const BoneWeights thigh = Shared(Follow(Bone::Hips), Bone::RightThigh, SmoothStep(10.2F, 8.8F, height));
  return Shared(thigh, Bone::RightShin, SmoothStep(5.95F, 4.85F, height));
}

}  // namespace

Spot AroundArm(float angle, float along, float radius) {
  const BoneWeights arm = Shared(Follow(Bone::RightUpperArm), Bone::RightForearm, SmoothStep(2.2F, 3.1F, along));
  const Vec3 outward = armOutward * Sine(angle) + worldForward * Cosine(angle);
  return {Rig::shoulder + Rig::armDirection * along + outward * radius,
          Shared(arm, Bone::RightWrist, SmoothStep(4.7F, 5.2F, along))};
}

SkinnedShape Arm(Detail detail, float sleeveLength) {
  // A copy, because sections under the sleeve are erased from it. For a sleeve of 3 the arm starts
  // at 2.3, the last section before 2.8, so no gap shows at the hem; the default of -1 erases
  // nothing.
  std::vector<Vec3> sections(armToWrist.begin(), armToWrist.end());
  const auto& hand = detail == Detail::Shop ? mitten : palm;
  sections.insert(sections.end(), hand.begin(), hand.end());
  while (sections[1].x < sleeveLength - 0.2F) sections.erase(sections.begin());

  SkinnedShape arm;
  // Rows are a multiple of the gaps between sections, so every section gets a row of its own: 11
  // sections make 10 rows in the shop and 50 for the designer.
  const int rows = static_cast<int>(sections.size() - 1) * Steps{1, 1, 5}.At(detail);
  arm.AddSheet({Steps{6, 6, 24}.At(detail), rows, true, true}, [&](float u, float v) {
    const Vec3 section = ProfileAlong(sections, v);
    const float angle = AngleAround(u);
    // A radius of 0 gives the axis itself with its weights; the oval section is added below, along
    // with a curl that draws the hand inward from 5.3 on.
    Spot spot = AroundArm(angle, section.x, 0);
    const float curl = 0.2F * SmoothStep(5.3F, 6.6F, section.x);
    spot.position += armOutward * (section.y * Sine(angle) - curl) + worldForward * (section.z * Cosine(angle));
    return spot;
  });
  arm.Add(Fingers(detail), Bone::RightWrist);
  Torso::SoftenShoulders(arm);
  return arm;
}

SkinnedShape Leg(Detail detail, float fromHeight, float ease) {
  // Only the view is narrowed, the table stays whole. From a height of 5 the leg starts at the
  // section at 5.05, and at least two sections remain however low the start is.
  std::span<const Vec4> sections = legSections;
  while (sections.size() > 2 && sections[1].x >= fromHeight) sections = sections.subspan(1);

  SkinnedShape leg;
  const int rows = static_cast<int>(sections.size() - 1) * Steps{1, 1, 5}.At(detail);
  leg.AddSheet({Steps{7, 7, 24}.At(detail), rows, true, true}, [&](float u, float v) {
    const Vec4 section = ProfileAlong(sections, v);
    const float angle = AngleAround(u);
    // The leg's middle slants from the ankle out or in to the hip joint, in step with the height.
    const float middle = Lerp(Rig::ankle.x, Rig::hipJoint.x, InverseLerp(Rig::ankle.y, Rig::hipJoint.y, section.x));
    const Vec3 position{middle + (section.y + ease) * Sine(angle), section.x,
                        section.w + (section.z + ease) * Cosine(angle)};
    return Spot{position, LegWeights(section.x)};
  });
  return leg;
}

}  // namespace sorvane::Limbs
