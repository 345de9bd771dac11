/*
 * Adjusts a pose already written to the bones: each arm is solved as two bones with an elbow
 * between, then the head is turned towards its target. Every turn first records the bone's local
 * rotation, and `Undo` plays that record back so that the next pose starts from the clips'
 * rotations.
 */
#include "engine/animation/InverseKinematics.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/scene/Node.h"

namespace sorvane {
namespace {

/// An arm never quite locks straight, where the elbow would have no side to bend to.
constexpr float longestReach = 0.999F;

// At or below this weight a goal is skipped and its bones keep the pose of the clips.
constexpr float faintestWeight = 0.001F;

}  // namespace

void InverseKinematics::Apply(const Node& body) {
  Reach(leftArm, body);
  Reach(rightArm, body);
  Look(body);
}

void InverseKinematics::Undo() {
  // Newest first, so that a bone turned more than once ends with its oldest rotation.
  for (const auto& [bone, rotation] : std::views::reverse(changed)) {
    if (bone) bone->SetLocalRotation(rotation);
  }
  changed.clear();
}

void InverseKinematics::Turn(Node& bone, const Quat& worldRotation) {
  changed.emplace_back(bone, bone.LocalRotation());
  bone.SetRotation(worldRotation);
}

void InverseKinematics::Reach(const Arm& arm, const Node& body) {
  if (!arm.upper || !arm.lower || !arm.hand) return;

  if (arm.positionWeight > faintestWeight) {
    const Vec3 shoulder = arm.upper->Position();
    const Vec3 posedElbow = arm.lower->Position() - shoulder;
    const float upperLength = length(posedElbow);
    const float lowerLength = distance(arm.lower->Position(), arm.hand->Position());
    const Vec3 goal = Lerp(arm.hand->Position(), arm.position, arm.positionWeight);
    const Vec3 along = Normalized(goal - shoulder);
    const float span =
        std::min(std::max(distance(goal, shoulder), std::abs(upperLength - lowerLength) + pointTolerance),
                 (upperLength + lowerLength) * longestReach);

    // The elbow lies where the two bones' spheres meet, on the side it is meant to point to.
    const auto across = [&](const Vec3& direction) { return Normalized(direction - along * dot(direction, along)); };
    // The elbow's side is blended by the same weight as the goal, so it swings over gradually as
    // the weight rises.
    const Vec3 side =
        Normalized(Lerp(across(posedElbow), across(body.TransformDirection(arm.elbowDirection)), arm.positionWeight));
    // The law of cosines gives how far along the line to the goal the elbow lies. Bones of 3 and 4
    // with a span of 5 give (25 + 9 - 16) / 10 = 1.8 ahead and 2.4 to the side.
    const float ahead = (span * span + upperLength * upperLength - lowerLength * lowerLength) / (2 * span);
    const Vec3 elbow = along * ahead + side * std::sqrt(std::max(0.0F, upperLength * upperLength - ahead * ahead));

    Turn(*arm.upper, FromToRotation(posedElbow, elbow) * arm.upper->Rotation());
    // Turning the upper bone has moved the elbow and the hand, so both are read again before the
    // lower bone is aimed.
    const Vec3 joint = arm.lower->Position();
    Turn(*arm.lower, FromToRotation(arm.hand->Position() - joint, goal - joint) * arm.lower->Rotation());
  }
  if (arm.rotationWeight > faintestWeight)
    Turn(*arm.hand, Lerp(arm.hand->Rotation(), arm.rotation, arm.rotationWeight));
}

void InverseKinematics::Look(const Node& body) {
  if (!head || lookAtWeight <= faintestWeight) return;
  const Vec3 toTarget = body.InverseTransformDirection(lookAtPosition - head->Position());
  const float yaw = Degrees(std::atan2(toTarget.x, toTarget.z));
  const float pitch = Degrees(std::atan2(-toTarget.y, length(Flattened(toTarget))));

  // She loses interest in what is behind her, so that her head never whips from one shoulder to the other.
  const float interest = 1 - SmoothStep(2 * maxHeadTurn, 180, std::abs(yaw));
  // With the default limit of 60 degrees, a target at 100 holds the head at 60 with full interest;
  // at 150 the interest is half, and at 180 it is gone.
  const Quat gaze =
      FromEuler({std::clamp(pitch, -maxHeadTilt, maxHeadTilt), std::clamp(yaw, -maxHeadTurn, maxHeadTurn), 0});
  Turn(*head, Lerp(head->Rotation(), body.Rotation() * gaze, lookAtWeight * interest));
}

}  // namespace sorvane
