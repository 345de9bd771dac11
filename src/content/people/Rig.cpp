/*
 * Keeps the rest skeleton in one table indexed by bone number, with positions in the body's space.
 * Parents, paths and rest places are read from it, and the node tree and the bind poses are both
 * made from it, so they agree. The weight functions at the end name bones by the same numbers.
 */
#include "content/people/Rig.h"

#include <algorithm>
#include <array>

namespace sorvane {
namespace {

struct Joint {
  const char* name;
  Bone parent;
  Vec3 position;
};

using enum Bone;

// Rows stand in the order of Bone, whose value is the index. The names become node names, and some
// differ from the enum's: Head is "Skull".
const std::array<Joint, Rig::boneCount> joints = {{
    {"Hips", Hips, Rig::hips},
    {"Chest", Hips, Rig::chest},
    {"Skull", Chest, Rig::head},
    {"Tail", Head, {0, 17.9F, -1.7F}},
    {"Skirt", Hips, {0, 11.2F, 0}},
    {"KneeFront", Hips, Rig::hips},
    {"KneeBack", Hips, Rig::hips},
    {"HemFront", Hips, Rig::hips},
    {"HemBack", Hips, Rig::hips},
    {"LeftUpperArm", Chest, Rig::Mirrored(Rig::shoulder)},
    {"LeftForearm", LeftUpperArm, Rig::Mirrored(Rig::elbow)},
    {"LeftWrist", LeftForearm, Rig::Mirrored(Rig::wrist)},
    {"LeftThigh", Hips, Rig::Mirrored(Rig::hipJoint)},
    {"LeftShin", LeftThigh, Rig::Mirrored(Rig::knee)},
    {"LeftFoot", LeftShin, Rig::Mirrored(Rig::ankle)},
    {"RightUpperArm", Chest, Rig::shoulder},
    {"RightForearm", RightUpperArm, Rig::elbow},
    {"RightWrist", RightForearm, Rig::wrist},
    {"RightThigh", Hips, Rig::hipJoint},
    {"RightShin", RightThigh, Rig::knee},
    {"RightFoot", RightShin, Rig::ankle},
}};

const Joint& JointOf(Bone bone) { return joints.at(static_cast<std::size_t>(bone)); }

}  // namespace

Bone Rig::Opposite(Bone bone) {
  // LeftUpperArm is 9 and RightUpperArm 15, so the sides lie 6 apart: LeftForearm 10 gives 16, and
  // RightFoot 20 gives 14.
  constexpr int bonesOfSide = static_cast<int>(RightUpperArm) - static_cast<int>(LeftUpperArm);
  if (bone < LeftUpperArm) return bone;
  return static_cast<Bone>(static_cast<int>(bone) + (bone < RightUpperArm ? bonesOfSide : -bonesOfSide));
}

Bone Rig::ParentOf(Bone bone) { return JointOf(bone).parent; }

Vec3 Rig::RestPosition(Bone bone) { return JointOf(bone).position; }

Quat Rig::RestRotation(Bone bone) {
  if (bone == RightWrist) return LookRotation(armDirection, worldForward);
  if (bone == LeftWrist) return LookRotation(Mirrored(armDirection), worldForward);
  return noRotation;
}

std::string Rig::PathOf(Bone bone) {
  const Joint& joint = JointOf(bone);
  // The hips end the recursion, being their own parent. The head's path is Hips/Chest/Skull.
  return bone == Hips ? joint.name : PathOf(joint.parent) + "/" + joint.name;
}

std::vector<Mat4> Rig::BindPoses() {
  std::vector<Mat4> poses;
  for (int index = 0; index < boneCount; ++index) {
    const auto bone = static_cast<Bone>(index);
    poses.push_back(glm::inverse(Compose(RestPosition(bone), RestRotation(bone))));
  }
  return poses;
}

std::vector<Ref<Node>> Rig::Build(const Ref<Node>& holder) {
  std::vector<Ref<Node>> bones{holder->AddChild(JointOf(Hips).name, hips)};
  for (int index = 1; index < boneCount; ++index) {
    const auto bone = static_cast<Bone>(index);
    const Joint& joint = JointOf(bone);
    const Ref<Node> parent = bones[static_cast<std::size_t>(joint.parent)];
    // Table positions are absolute, so the parent's is taken off: the chest sits 11.7 - 9.9 = 1.8
    // above the hips. Plain subtraction is enough because the bones turned at rest, the wrists,
    // have no children.
    bones.push_back(parent->AddChild(joint.name, joint.position - RestPosition(joint.parent)));
    bones.back()->SetLocalRotation(RestRotation(bone));
  }
  return bones;
}

BoneWeights Follow(Bone bone) { return {{static_cast<std::uint8_t>(bone)}, {1}}; }

BoneWeights Shared(BoneWeights weights, Bone bone, float share) {
  if (share <= 0) return weights;
  for (float& weight : weights.weights) weight *= 1 - share;
  // The shrunken weights and the share add up to the old sum. The smallest place changes owner
  // along with what it still held: hips at 1, sharing 0.3 with the chest, become 0.7 and 0.3.
  const auto weakest = std::ranges::min_element(weights.weights);
  weights.bones.at(weakest - weights.weights.begin()) = static_cast<std::uint8_t>(bone);
  *weakest += share;
  return weights;
}

}  // namespace sorvane
