/*
 * Turns poses, which say where hands and feet should be, into positions and rotations of bones.
 * PoseAt blends the keys of a motion, and Solve bends arms and legs with Reach and lets the legs
 * push the skirt. Strike puts the result on a skeleton at once, while Record samples a motion into
 * the curves of a clip. Left limbs are described as if they were right ones and mirrored during
 * solving.
 */
#include "content/people/Pose.h"

#include <algorithm>
#include <cmath>

namespace sorvane {
namespace {

using enum Bone;
using BonePoses = std::array<BonePose, Rig::boneCount>;

BonePose& Of(BonePoses& poses, Bone bone) { return poses.at(static_cast<std::size_t>(bone)); }

Vec3 Sided(const Vec3& point, bool left) { return left ? Rig::Mirrored(point) : point; }
// In a mirror a turn about x stays as it is, while turns about y and z reverse.
Quat SidedTurn(const Vec3& euler, bool left) { return FromEuler(left ? Vec3{euler.x, -euler.y, -euler.z} : euler); }
Bone SidedBone(Bone right, bool left) { return left ? Rig::Opposite(right) : right; }

/// Two bones that are straight at rest, bent to reach a point.
struct Limb {
  // Both turns lead from rest into the space of the target. The lower is not relative to the
  // upper; the callers convert it.
  Quat upper;
  Quat lower;
  Vec3 joint;
};

// Finds the joint in the plane of the target and `bendToward`. The target may not lie on the root,
// nor `bendToward` along the way to it, or there is no plane. `restBend` says which way the
// straight limb would bend at rest, and so fixes its roll.
Limb Reach(Bone upper, Bone lower, Bone end, const Vec3& target, const Vec3& restBend, const Vec3& bendToward) {
  const Vec3 root = Rig::RestPosition(upper);
  const float first = distance(root, Rig::RestPosition(lower));
  const float second = distance(Rig::RestPosition(lower), Rig::RestPosition(end));
  // A target out of reach is approached in its direction, with the limb a trace short of straight
  // so that the root below stays above zero.
  const float span = std::min(distance(root, target), (first + second) * 0.9999F);
  const Vec3 along = Normalized(target - root);
  const Vec3 hinge = Normalized(cross(along, bendToward));
  // The law of cosines: with lengths 3 and 2 and a span of 4, the joint lies 21 / 8 = 2.625 along
  // the line and 1.45 off it.
  const float toJoint = (first * first - second * second + span * span) / (2 * span);
  const Vec3 joint = root + along * toJoint + cross(hinge, along) * std::sqrt(first * first - toJoint * toJoint);

  const Vec3 restAlong = Normalized(Rig::RestPosition(end) - root);
  // Undoes the rest direction first, so that a limb already at rest gets no turn.
  const Quat fromRest = glm::inverse(LookRotation(restAlong, cross(restAlong, restBend)));
  return {LookRotation(joint - root, hinge) * fromRest, LookRotation(root + along * span - joint, hinge) * fromRest,
          joint};
}

void SolveArm(BonePoses& poses, const ArmPose& arm, bool left) {
  const Bone upper = SidedBone(RightUpperArm, left);
  const Bone lower = SidedBone(RightForearm, left);
  const Bone wrist = SidedBone(RightWrist, left);
  const Limb limb = Reach(upper, lower, wrist, Sided(arm.wrist, left), -worldForward, Sided(arm.elbowToward, left));
  Of(poses, upper).rotation = limb.upper;
  // A bone's rotation counts from its parent, so the upper arm's turn is taken out.
  Of(poses, lower).rotation = glm::inverse(limb.upper) * limb.lower;
  // The forearm's turn is not taken out here: the hand's turn is relative to the forearm, unlike
  // that of a foot.
  Of(poses, wrist).rotation = Rig::RestRotation(wrist) * SidedTurn(arm.hand, left);
}

/// Slides a pair of the skirt's bones as far forward and back as a leg has gone.
void PushSkirt(BonePoses& poses, Bone front, Bone back, float forward, float backward) {
  constexpr float rise = 0.22F;
  // Moves only farther out than the bone already is. Called for both legs, it keeps the farther
  // one, whichever comes first. Both directions lift the cloth: 2 forward or 2 back raises it by
  // 0.44.
  if (forward > Of(poses, front).position.z) Of(poses, front).position = {0, rise * forward, forward};
  if (backward < Of(poses, back).position.z) Of(poses, back).position = {0, -rise * backward, backward};
}

/// Works in the space of the hips at rest.
void SolveLeg(BonePoses& poses, const Pose& pose, const FootPose& foot, bool left) {
  const Quat intoHips = glm::inverse(FromEuler(pose.hips));
  // Feet are given in the body's space, so the hips' shift and turn are taken out. If the hips
  // sink by 0.5, the ankle comes 0.5 closer from below and the knee bends while the foot stays
  // put.
  const Vec3 ankle = intoHips * (Sided(foot.ankle, left) - Rig::hips - pose.shift) + Rig::hips;
  const Vec3 kneeToward = intoHips * Sided({-0.08F, 0.1F, 1}, left);
  const Bone thigh = SidedBone(RightThigh, left);
  const Bone shin = SidedBone(RightShin, left);
  const Limb limb = Reach(thigh, shin, SidedBone(RightFoot, left), ankle, worldForward, kneeToward);
  Of(poses, thigh).rotation = limb.upper;
  Of(poses, shin).rotation = glm::inverse(limb.upper) * limb.lower;
  // Cancels the turns of shin and hips, so that the sole keeps its angle to the ground.
  Of(poses, SidedBone(RightFoot, left)).rotation = glm::inverse(limb.lower) * intoHips * SidedTurn(foot.turn, left);

  const float knee = limb.joint.z;
  // With the knee at 1 and the ankle at -3, the back of the skirt goes to -0.5 at the knee and to
  // -3 at the hem.
  PushSkirt(poses, KneeFront, KneeBack, knee, std::min(knee, (knee + ankle.z) / 4));
  PushSkirt(poses, HemFront, HemBack, std::max(knee, ankle.z), std::min(knee, ankle.z));
}

ArmPose Mix(const ArmPose& a, const ArmPose& b, float way) {
  return {Lerp(a.wrist, b.wrist, way), Lerp(a.elbowToward, b.elbowToward, way), Lerp(a.hand, b.hand, way)};
}

FootPose Mix(const FootPose& a, const FootPose& b, float way) {
  return {Lerp(a.ankle, b.ankle, way), Lerp(a.turn, b.turn, way)};
}

// Angles are blended number by number, not by the shortest turn: from 170 to -170 the way leads
// through 0. Neighbouring keys should keep their angles close.
Pose Mix(const Pose& a, const Pose& b, float way) {
  return {Lerp(a.shift, b.shift, way),       Lerp(a.hips, b.hips, way),         Lerp(a.chest, b.chest, way),
          Lerp(a.head, b.head, way),         Lerp(a.ponytail, b.ponytail, way), Lerp(a.skirt, b.skirt, way),
          Mix(a.leftArm, b.leftArm, way),    Mix(a.rightArm, b.rightArm, way),  Mix(a.leftFoot, b.leftFoot, way),
          Mix(a.rightFoot, b.rightFoot, way)};
}

// Relies on the skirt's four sliding bones standing together in the enum, from KneeFront to
// HemBack.
bool Slides(Bone bone) { return bone >= KneeFront && bone <= HemBack; }

}  // namespace

// Moves hips and feet together, so the legs keep their bend. The left foot is stored mirrored and
// needs the mirrored offset to go the same way. The arms count from the upper body and come along
// by themselves.
Pose Pose::Moved(const Vec3& offset) const {
  Pose moved = *this;
  moved.shift += offset;
  moved.rightFoot.ankle += offset;
  moved.leftFoot.ankle += Rig::Mirrored(offset);
  return moved;
}

// The keys must be sorted by time and not empty. Before the first and after the last key the pose
// holds still. Between two it eases in and out: a quarter of the way in time is 16% of the way in
// pose.
Pose PoseAt(const std::vector<Key<Pose>>& keys, float time) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key<Pose>::time);
  if (next == keys.begin()) return next->value;
  const Key<Pose>& previous = *(next - 1);
  if (next == keys.end()) return previous.value;
  return Mix(previous.value, next->value, SmoothStep(previous.time, next->time, time));
}

BonePoses Solve(const Pose& pose) {
  BonePoses poses;
  // Starts at 1 because the first bone has no parent; the hips get their place below.
  for (int index = 1; index < Rig::boneCount; ++index) {
    const auto bone = static_cast<Bone>(index);
    Of(poses, bone).position = Rig::RestPosition(bone) - Rig::RestPosition(Rig::ParentOf(bone));
  }
  const Quat hips = FromEuler(pose.hips);
  const Quat chest = FromEuler(pose.chest);
  Of(poses, Hips) = {Rig::hips + pose.shift, hips};
  // Chest, head and skirt are given in the body's space, so each parent's turn is taken out: a
  // chest of zero stays upright over tilted hips. The ponytail is relative to the head as it is.
  Of(poses, Chest).rotation = glm::inverse(hips) * chest;
  Of(poses, Head).rotation = glm::inverse(chest) * FromEuler(pose.head);
  Of(poses, Ponytail).rotation = FromEuler(pose.ponytail);
  Of(poses, Skirt).rotation = glm::inverse(hips) * FromEuler(pose.skirt);
  SolveArm(poses, pose.leftArm, true);
  SolveArm(poses, pose.rightArm, false);
  // The legs need the rest positions set above, since PushSkirt compares with them.
  SolveLeg(poses, pose, pose.leftFoot, true);
  SolveLeg(poses, pose, pose.rightFoot, false);
  return poses;
}

// The bones must stand in the order of the enum, as Skeleton holds them.
void Strike(const Pose& pose, const std::vector<Ref<Node>>& bones) {
  const BonePoses poses = Solve(pose);
  for (std::size_t index = 0; index < poses.size(); ++index) {
    bones[index]->SetLocalPosition(poses[index].position);
    bones[index]->SetLocalRotation(poses[index].rotation);
  }
}

void Record(AnimationClip& clip, const std::string& holder, const std::function<Pose(float)>& motion,
            std::span<const Bone> only) {
  constexpr int keyCount = 48;
  std::array<CurveOf<Vec3>, Rig::boneCount> positions;
  std::array<CurveOf<Quat>, Rig::boneCount> rotations;
  // Runs to keyCount inclusive, so that the 49 keys cover both ends of the clip.
  for (int key = 0; key <= keyCount; ++key) {
    const float time = clip.length * static_cast<float>(key) / keyCount;
    const BonePoses poses = Solve(motion(time));
    for (std::size_t index = 0; index < poses.size(); ++index) {
      positions[index].Add(time, poses[index].position);
      rotations[index].Add(time, poses[index].rotation);
    }
  }
  for (std::size_t index = 0; index < positions.size(); ++index) {
    const auto bone = static_cast<Bone>(index);
    // An empty `only` records every bone; otherwise the rest get no curves, which leaves them free
    // for other clips.
    if (!only.empty() && std::ranges::find(only, bone) == only.end()) continue;
    // The hips get both curves, the sliding skirt bones only a position and all others only a
    // rotation, as nothing else of them changes.
    if (bone == Hips || Slides(bone)) clip.Position(holder + Rig::PathOf(bone), positions[index]);
    if (!Slides(bone)) clip.Rotation(holder + Rig::PathOf(bone), rotations[index]);
  }
}

}  // namespace sorvane
