/*
 * Works out whole body poses for walking and standing from a few numbers. Walking derives every
 * part from one phase: the trunk, head, hair and arms swing on sines of it, and each foot follows
 * its own cycle, the left half a cycle behind the right. Strides are measured against a full one
 * of 12, so shorter steps also swing, twist and roll less.
 */
#include "content/people/Gait.h"

#include "content/people/Profile.h"

namespace sorvane::Gait {
namespace {

constexpr float fullStride = 12;

// A foot's own phases.
constexpr float soleDown = 0.08F;
constexpr float heelUp = 0.3F;
// Each foot is down for 0.54 of its cycle, more than half, so both are down for a moment in every
// step.
constexpr float toeOff = 0.54F;

/// The foot on the ground, which moves back exactly as fast as she goes, and rolls over its heel and its ball.
FootPose Planted(float phase, float stride) {
  const float vigour = stride / fullStride;
  // At a full stride the pitch goes from -11 at phase 0 to 0 at 0.08, stays flat until 0.3 and
  // reaches 30 at 0.54.
  const float pitch =
      vigour * (30 * std::pow(InverseLerp(heelUp, toeOff, phase), 1.6F) - 11 * SmoothStep(soleDown, 0, phase));
  const Vec3 pivot = pitch > 0 ? Rig::ball : Rig::heel;
  const Vec3 flat{Rig::ankle.x - 0.1F * vigour, Rig::ankle.y, stride * (0.235F - phase)};
  // Adding the pivot and taking away its turned copy keeps the heel or ball in place while the
  // ankle moves around it.
  return {flat + pivot - FromEuler({pitch, 0, 0}) * pivot, {pitch, 0, 0}};
}

FootPose Stepping(float phase, float stride) {
  // The left foot's phase runs past 1: 0.8 + 0.5 becomes 0.3.
  phase = glm::fract(phase);
  if (phase <= toeOff) return Planted(phase, stride);

  const float swing = InverseLerp(toeOff, 1, phase);
  // The swing runs between the planted foot's last and first poses, so nothing jumps at either
  // change.
  const FootPose from = Planted(toeOff, stride);
  const FootPose to = Planted(0, stride);
  FootPose foot{Lerp(from.ankle, to.ankle, SmoothStep(0, 1, swing)),
                Lerp(from.turn, to.turn, SmoothStep(0.15F, 0.95F, swing))};
  // It leaves and meets the ground nearly at the ground's speed.
  foot.ankle.z -= 0.6F * stride * (1 - toeOff) * swing * (1 - swing) * (1 - 2 * swing);
  // Lift and sideways swing are zero at both ends and greatest halfway, as the foot passes the
  // other leg.
  foot.ankle.y += 0.3F * Sine(180 * swing);
  foot.ankle.x += 0.12F * Sine(180 * swing);
  return foot;
}

ArmPose Swinging(float forward) {
  return {.wrist = {3.3F - 0.12F * forward, 9.55F + 0.2F * forward + 0.25F * forward * forward, 0.3F + 1.45F * forward},
          .hand = {-8 * forward, 32, 0}};
}

}  // namespace

Pose Walking(float phase, float stride) {
  const float vigour = stride / fullStride;
  const float turn = 360 * phase;
  // Peaks twice in a cycle, near phases 0 and 0.5, where the legs are furthest apart and the body
  // must sink for both feet to reach the ground.
  const float bothFeetDown = std::pow(0.5F + 0.5F * Cosine(2 * turn + 8), 1.5F);
  return {
      .shift = {0.16F * Sine(turn), -0.05F - 0.38F * vigour * vigour * bothFeetDown, 0},
      .hips = {0, -7 * vigour * Cosine(turn), 3.5F * Sine(turn)},
      .chest = {1.5F * vigour, 5 * vigour * Cosine(turn), -1.8F * Sine(turn)},
      .head = {-3 + Cosine(2 * turn - 60), 0, 1.5F * Sine(turn - 30)},
      .ponytail = {vigour * (7 + 5 * Cosine(2 * turn - 120)), 0, 13 * Sine(turn - 80)},
      .skirt = {0, -10 * vigour * Cosine(turn - 50), 3 * Sine(turn - 70)},
      .leftArm = Swinging(vigour * Cosine(turn - 12)),
      .rightArm = Swinging(-vigour * Cosine(turn - 12)),
      .leftFoot = Stepping(phase + 0.5F, stride),
      .rightFoot = Stepping(phase, stride),
  };
}

Pose Standing(float side) {
  // Her hands are lifted to clear the widest gown.
  constexpr ArmPose arm{.wrist = {3.4F, 9.55F, 0.4F}, .hand = {0, 32, -14}};
  return {.shift = {0.26F * side, -0.03F - 0.04F * std::abs(side), 0},
          .hips = {0, 3 * side, 4 * side},
          .chest = {-1, -2 * side, -2.5F * side},
          .head = {-2, 0, 4 * side},
          .skirt = {0, 0, 1.5F * side},
          .leftArm = arm,
          .rightArm = arm};
}

}  // namespace sorvane::Gait
