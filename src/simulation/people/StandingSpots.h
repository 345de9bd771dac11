#pragma once

#include "engine/scene/Node.h"
#include "world/Records.h"

/// Where people stand to use an element. A spot is hidden while somebody stands on it.
namespace sorvane::StandingSpots {

/// One who has no spot stops this far from the element's origin, so as not to walk into it.
inline constexpr float besideElement = 8;

/// Of the spots that lie over the floor and on which nobody stands, the nearest, if it is nearer than `within`.
Ref<Node> Nearest(const ElementObject& element, const Vec3& from, float within = unlimited);

/// The same, if it is nearer than the element itself.
Ref<Node> OnNearSide(const ElementObject& element, const Vec3& from);

/// Hides a spot for as long as a person stands on it. One that was hidden already is left as it is.
class Occupancy {
 public:
  void Take(const Ref<Node>& spot);
  void Release();

 private:
  Ref<Node> hidden;
};

}  // namespace sorvane::StandingSpots
