// Whether an element may stand where it is.

#include <algorithm>

#include "core/GlobalVariables.h"
#include "core/Lists.h"
#include "engine/physics/Physics.h"
#include "world/Grid.h"
#include "world/building/House.h"

namespace sorvane {
namespace {

// A footprint point must be strictly nearer than this to a space beside a wall to count as
// covering it, which leaves slack for rounding.
constexpr float besideWallDistance = 0.1F;
// Rays start this far above the point, so a surface level with the point, or a little over it, is
// still hit on the way down.
constexpr float rayLift = 5;

const Floor& CurrentFloor() { return *GlobalVariables::house->ReturnCurrentFloor(); }

// One shared cell is enough, and an element without busy cells overlaps nothing.
bool Overlaps(const std::vector<Vec3>& footprint, const ElementObject& other) {
  return std::ranges::any_of(other.busyPositions, [&](const Ref<Node>& cell) {
    return std::ranges::any_of(footprint, [&](const Vec3& own) { return Grid::SameCell(own, cell->Position()); });
  });
}

/// A thing on one cell of a wall leaves room for small things in front of it, and so does a rug.
bool BlocksUpperElements(const ElementObject& other) {
  // A sticky element on one cell gives 1 >= 2 and does not block, while on two cells it does.
  return other.stickyElement ? other.busyPositions.size() >= 2 : !other.floorElement;
}

bool InTheWay(const ElementObject& el, const ElementObject& other) {
  // Floor elements are settled first, whatever `up` says: only another floor element that is a
  // house element is in their way.
  if (el.floorElement) return other.floorElement && other.isHouseElement;
  return el.up ? BlocksUpperElements(other) : !other.floorElement;
}

bool HasBelow(const Vec3& point, LayerMask layer) {
  return Physics::Raycast({point + worldUp * rayLift, -worldUp}, layer).has_value();
}

}  // namespace

// Positions are read from the cell nodes at the time of the call, so a footprint taken before a
// move is stale after it.
std::vector<Vec3> ElementObject::Footprint() const {
  std::vector<Vec3> points;
  points.reserve(busyPositions.size());
  for (const Ref<Node>& cell : busyPositions) points.push_back(cell->Position());
  return points;
}

/// Floor elements and wall elements are numbered apart, so an id alone does not tell them from each other.
bool ElementObject::IsSelfOrLoad(const ElementObject& other) const {
  if (other.isHouseElement != isHouseElement) return false;
  // The element carried on top shares cells with this one and would otherwise block it.
  return other.id == id || (refToUpperElement && refToUpperElement->id == other.id);
}

// The verdict is also stored in `correctPostionOrRotation`, where it can be read later without
// testing again. Walls and locked rooms matter only to house elements.
bool ElementObject::IsOnCorrectPosition() {
  const bool blocked = IsCollidingWithOtherElements() ||
                       (isHouseElement && (IsCollidingWithWalls() || IsCollidingWithGardenOrLockedRoom()));
  correctPostionOrRotation = !blocked;
  return correctPostionOrRotation;
}

bool ElementObject::IsCollidingWithOtherElements() const {
  const std::vector<Vec3> footprint = Footprint();
  const auto collides = [&](const ElementPtr& other) {
    return !IsSelfOrLoad(*other) && InTheWay(*this, *other) && Overlaps(footprint, *other);
  };
  return std::ranges::any_of(CurrentFloor().listOfElements, collides) ||
         std::ranges::any_of(CurrentFloor().listOfWallElements, collides);
}

// Tests with the rule for upper elements even when `up` is not set, and searches `listOfElements`
// alone, not the wall elements.
ElementPtr ElementObject::ReturnCollidingElements() const {
  const std::vector<Vec3> footprint = Footprint();
  return FirstWhere(CurrentFloor().listOfElements, [&](const ElementPtr& other) {
    return !IsSelfOrLoad(*other) && BlocksUpperElements(*other) && Overlaps(footprint, *other);
  });
}

bool ElementObject::IsCollidingWithWalls() const {
  const std::vector<Vec3> footprint = Footprint();
  const auto covered = [&](const Vec3& side) {
    // The distance below includes height, so the space is first mapped to the current floor.
    const Vec3 onStorey = GlobalVariables::house->OnCurrentFloor(side);
    return std::ranges::any_of(footprint,
                               [&](const Vec3& own) { return distance(own, onStorey) < besideWallDistance; });
  };
  return std::ranges::any_of(GlobalVariables::house->GetOuterWallCells(), [&](const WallCellPtr& cell) {
    // The count is kept per wall cell: covering one space of each of two cells passes, covering
    // two spaces of the same cell collides.
    return std::ranges::count_if(cell->spacesForIntersecionWithEl, covered) >= 2;
  });
}

bool ElementObject::IsCollidingWithGardenOrLockedRoom() const {
  return std::ranges::any_of(Footprint(),
                             [](const Vec3& point) { return HasBelow(point, GlobalVariables::layerLockedRoom); });
}

bool ElementObject::IsWallElementAreWithSameRotation() const {
  return std::ranges::any_of(CurrentFloor().listOfWallElements, [&](const ElementPtr& other) {
    // The other element's settled `correctPosition` is compared with the place where this one is
    // now.
    return other->id != id && SamePoint(other->correctPosition, currentPosition) &&
           other->correctRotation == currentRotation;
  });
}

void ElementObject::DisablePositionForHumans() {
  for (std::size_t index = 0; index < positionForHuman.size(); ++index) {
    const Ref<Node>& spot = positionForHuman[index];
    // A spot with children is tested at its first child, yet it is the spot itself that gets
    // switched.
    const Ref<Node> probe = spot->ChildCount() > 0 ? spot->Child(0) : spot;
    const bool usable = HasBelow(probe->Position(), GlobalVariables::layerFloorCell);
    spot->SetActive(usable);
    // Both lists share the index, so `freePositionForHuman` needs an entry for each spot.
    freePositionForHuman[index] = usable;
  }
}

}  // namespace sorvane
