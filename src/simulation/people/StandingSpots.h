#pragma once

#include "engine/scene/Node.h"
#include "world/Records.h"

/// Where people stand to use an element. A spot is hidden while somebody stands on it.
namespace sorvane::StandingSpots {

/// One who has no spot stops this far from the element's origin, so as not to walk into it.
inline constexpr float besideElement = 8;

/// About the body of one who stands: she stands clear of furniture when it is at least this far off.
inline constexpr float bodyRadius = 1.3F;

/// Whether one who stood on the spot would stand clear of all furniture but the element's own. A neighbour that the
/// player put close may cover it.
bool IsClear(const ElementObject& element, const Ref<Node>& spot);

/// The spots that one may walk to: those inside other furniture only where the element has no other.
const std::vector<bool>& Usable(const ElementObject& element);

class Occupancy;

/// Whether the spot is hidden from `asking`: somebody else stands on it or has not yet stepped off it. A spot off the
/// floor is hidden too.
bool IsTaken(const Ref<Node>& spot, const Occupancy* asking = nullptr);

/// The one rule for whether somebody may be sent to a spot of the element: it lies over the shop's floor, it is
/// usable, it is not taken, and no customer is on her way to it. A spot that a customer walks to is hers already,
/// though it is hidden only once she stands on it: at a queue it is her place in line.
bool IsFree(const ElementObject& element, std::size_t index);

/// Of the free spots, the nearest, if it is nearer than `within`.
Ref<Node> Nearest(const ElementObject& element, const Vec3& from, float within = unlimited);

/// Of the free spots, the last in the element's order.
Ref<Node> LastFree(const ElementObject& element);

/// The nearest free spot, if it is nearer than the element itself.
Ref<Node> OnNearSide(const ElementObject& element, const Vec3& from);

/// Hides a spot for as long as a person stands on it. One that was hidden already is left as it is.
class Occupancy {
 public:
  void Take(const Ref<Node>& spot);
  /// She is done with her spot. It is shown again once she has stepped off it, so that nobody is sent into her while
  /// she turns to go.
  void Release();
  /// Once a frame, with where she is.
  void Follow(const Vec3& body);
  /// Whether the spot is hidden for her: she stands on it, or has not yet stepped off it.
  bool Holds(const Ref<Node>& spot) const { return spot && (spot == hidden || spot == left); }

 private:
  Ref<Node> hidden;
  Ref<Node> left;
};

}  // namespace sorvane::StandingSpots
