#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "content/people/Rig.h"
#include "engine/animation/AnimationClip.h"

namespace sorvane {

/// An arm, given as if it were the right one and the chest were at rest.
struct ArmPose {
  Vec3 wrist{3.25F, 9.36F, 0.4F};
  Vec3 elbowToward{-0.35F, 0, -1};
  Vec3 hand{0, 20, -14};  ///< Its turn against the forearm; a positive yaw lifts the back of the hand.
};

/// A foot, given as if it were the right one. It stays where it is however the hips move.
struct FootPose {
  Vec3 ankle = Rig::ankle;
  Vec3 turn{0, 6, 0};
};

/// How a person stands at one moment. Turns are Euler angles in the body's space.
struct Pose {
  Vec3 shift{0, -0.03F, 0};  ///< Of the hips.
  Vec3 hips;
  Vec3 chest;
  Vec3 head;
  Vec3 ponytail;  ///< Against the head.
  Vec3 skirt;
  ArmPose leftArm;
  ArmPose rightArm;
  FootPose leftFoot;
  FootPose rightFoot;

  /// The whole figure displaced.
  Pose Moved(const Vec3& offset) const;
};

/// The pose at a time between keys; it holds the first and the last.
Pose PoseAt(const std::vector<Key<Pose>>& keys, float time);

/// A bone's place under its parent.
struct BonePose {
  Vec3 position;
  Quat rotation = noRotation;
};

std::array<BonePose, Rig::boneCount> Solve(const Pose& pose);

/// Puts a skeleton into a pose.
void Strike(const Pose& pose, const std::vector<Ref<Node>>& bones);

/// Fills a clip with a motion over its length. `holder` is the path from the animator to the skeleton's holder, with a
/// closing slash; only the bones listed are recorded, or all when none is.
void Record(AnimationClip& clip, const std::string& holder, const std::function<Pose(float seconds)>& motion,
            std::span<const Bone> only = {});

}  // namespace sorvane
