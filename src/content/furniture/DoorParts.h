#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

/// What makes doors and curtains move when somebody comes.
namespace sorvane::DoorParts {

/// A child that manages the leaves added to it, and moves them while a person is inside `reach`.
Ref<Node> AddDoorway(const Ref<Node>& parent, const Bounds& reach);

/// A child "door", which eases from the pose of one clip to that of the other and back.
Ref<Node> AddLeaf(const Ref<Node>& doorway, const Vec3& at, const ClipPtr& resting, const ClipPtr& moved);

}  // namespace sorvane::DoorParts
