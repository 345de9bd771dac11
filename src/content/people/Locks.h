#pragma once

#include <vector>

#include "content/people/Detail.h"
#include "content/people/SkinnedShape.h"
#include "content/shapes/Outlines.h"

namespace sorvane {

/// A place in the hair: the angle around the head (0 in front, 90 at her right), the drop in degrees from the crown,
/// and the lift off the skull. Past a drop of 90 it falls straight down, 36 to the unit: the chin is at 155, the
/// shoulders at 185.
using HairPoint = Vec3;

/// What hairdos are made of.
namespace Locks {

/// A lock that runs through the points and ends in a tip.
SkinnedShape Lock(Detail detail, const std::vector<HairPoint>& path, float halfWidth);

/// Loose hair around the sides and the back. `fall` gives drop and lift from the crown to the tips; behind the
/// shoulders it hangs `longerBehind` further, and `wave` swings each lock from side to side by so many degrees.
SkinnedShape Loose(Detail detail, const std::vector<Vec2>& fall, float longerBehind = 0, float wave = 0);

/// The whole scalp, combed from the hairline toward a direction from the middle of the skull.
SkinnedShape Combed(Detail detail, const Vec3& toward);

/// Where a direction from the middle of the skull leaves the hair.
Vec3 OnScalp(const Vec3& direction);

/// A twisted hank through points of the body's space, as thick as `radii` along the way. It swings when she walks.
SkinnedShape Hank(Detail detail, const Polyline& path, const std::vector<float>& radii, float twistDegrees,
                  float swing);

}  // namespace Locks
}  // namespace sorvane
