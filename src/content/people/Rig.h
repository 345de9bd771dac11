#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"

namespace sorvane {

/// Parents come before their children, and each right limb follows the left one.
enum class Bone : std::uint8_t {
  Hips,
  Chest,
  Head,
  Ponytail,
  /// Lags behind the hips and swings the loose part of a skirt.
  Skirt,
  /// These four slide with whichever knee or foot is furthest out, and keep a skirt clear of it.
  KneeFront,
  KneeBack,
  HemFront,
  HemBack,
  LeftUpperArm,
  LeftForearm,
  LeftWrist,
  LeftThigh,
  LeftShin,
  LeftFoot,
  RightUpperArm,
  RightForearm,
  RightWrist,
  RightThigh,
  RightShin,
  RightFoot,
};

/// The skeleton that all people share. At rest she stands on the origin and faces +z, her arms a little spread.
namespace Rig {

inline constexpr int boneCount = static_cast<int>(Bone::RightFoot) + 1;

inline constexpr Vec3 hips{0, 9.9F, 0};
inline constexpr Vec3 chest{0, 11.7F, 0};
inline constexpr Vec3 head{0, 15.4F, -0.05F};

// The joints of her right side.
inline constexpr Vec3 armDirection{0.28F, -0.96F, 0};
inline constexpr float upperArmLength = 2.65F;
inline constexpr float armLength = 4.95F;
inline constexpr Vec3 shoulder{1.47F, 13.87F, -0.05F};
inline constexpr Vec3 elbow = shoulder + armDirection * upperArmLength;
inline constexpr Vec3 wrist = shoulder + armDirection * armLength;
inline constexpr Vec3 hipJoint{0.7F, 9.5F, 0};
inline constexpr Vec3 knee{0.59F, 5.4F, 0};
inline constexpr Vec3 ankle{0.48F, 1.3F, 0};

/// Where a shoe touches the ground, from the ankle.
inline constexpr Vec3 heel{0, -1.3F, -0.2F};
inline constexpr Vec3 ball{0, -1.3F, 1};

constexpr Vec3 Mirrored(const Vec3& point) { return {-point.x, point.y, point.z}; }

/// The same bone of the other side; itself for a bone in the middle.
Bone Opposite(Bone bone);
/// The hips answer themselves.
Bone ParentOf(Bone bone);

/// In the body's space. Only the wrists are turned at rest: their +z runs along the fingers and their +y to the thumb.
Vec3 RestPosition(Bone bone);
Quat RestRotation(Bone bone);

/// From the node that holds the skeleton.
std::string PathOf(Bone bone);
std::vector<Mat4> BindPoses();

/// Makes the bones below `holder` and answers them in the order of `Bone`.
std::vector<Ref<Node>> Build(const Ref<Node>& holder);

}  // namespace Rig

/// Weights for a vertex that follows one bone.
BoneWeights Follow(Bone bone);

/// Hands `share` of the whole over to one more bone, of four at most.
BoneWeights Shared(BoneWeights weights, Bone bone, float share);

}  // namespace sorvane
