// An element's dealings with the wall cells that it stands at.

#include <algorithm>

#include "core/CategoryNames.h"
#include "core/GlobalVariables.h"
#include "core/Lists.h"
#include "core/SC.h"
#include "engine/physics/Physics.h"
#include "world/Grid.h"
#include "world/building/House.h"
#include "world/editor/EditElementManager.h"

namespace sorvane {
namespace {

/// Rays at a wall run this high, to meet its base too.
constexpr float wallRayHeight = 1;

bool AnyOnCell(const std::vector<Vec3>& points, const Vec3& cell) {
  return std::ranges::any_of(points, [&](const Vec3& point) { return Grid::SameCell(point, cell); });
}

// An empty list counts as facing one way, since the test that reads `cells[0]` is then not run.
bool FaceOneWay(const std::vector<WallCellPtr>& cells) {
  return std::ranges::all_of(cells, [&](const WallCellPtr& cell) { return cell->direction == cells[0]->direction; });
}

}  // namespace

// With `onlyCenter` the result is exactly one point. Otherwise it is the footprint on the current
// floor, with points that fall in the same grid cell merged into the first of them.
std::vector<Vec3> ElementObject::WallTestPoints(bool onlyCenter) const {
  const House& house = *GlobalVariables::house;
  if (onlyCenter) return {house.OnCurrentFloor(currentPosition)};
  std::vector<Vec3> points;
  for (const Vec3& cell : Footprint()) {
    if (!AnyOnCell(points, house.OnCurrentFloor(cell))) points.push_back(house.OnCurrentFloor(cell));
  }
  return points;
}

std::vector<WallCellPtr> ElementObject::ReturnWallCells() const {
  // Above floor 0 a door gets no cells, so the searches built on this method find it no wall.
  // FindWallCellsWhereIsWallElement asks the house directly and does not apply this rule.
  if (category == CategoryNames::doors && GlobalVariables::house->currentFloor > 0) return {};
  return GlobalVariables::house->GetOuterWallCells();
}

std::vector<Vec3> ElementObject::ReturnWallCellPositions(bool stickyPlaces) const {
  std::vector<Vec3> positions;
  for (const WallCellPtr& cell : ReturnWallCells()) {
    if (stickyPlaces) {
      positions.insert(positions.end(), cell->stickySpaces.begin(), cell->stickySpaces.end());
    } else {
      positions.push_back(cell->currentPosition);
    }
  }
  return positions;
}

// True when the model stands at no wall cell. House elements are compared with the sticky spaces,
// others with the positions of the cells themselves.
bool ElementObject::ResetPositionPosition() const {
  return !AnyOnCell(ReturnWallCellPositions(isHouseElement), refToModel->Position());
}

// A cell is added once for each point that matches it, so a clinging element that covers two
// sticky spaces of one cell gets that cell twice.
std::vector<WallCellPtr> ElementObject::ReturnWallCellsWhereIsElement(bool onlyCenter) const {
  const std::vector<Vec3> points = WallTestPoints(onlyCenter);
  const bool clings = stickyElement && isHouseElement;
  std::vector<WallCellPtr> cells;
  for (const WallCellPtr& cell : ReturnWallCells()) {
    for (const Vec3& point : points) {
      if (clings ? AnyOnCell(cell->stickySpaces, point) : Grid::SameCell(cell->currentPosition, point)) {
        cells.push_back(cell);
      }
    }
  }
  return cells;
}

std::vector<WallCellPtr> ElementObject::ReturnWallCellsFromCorrectWall() const {
  std::vector<WallCellPtr> cells = ReturnWallCellsWhereIsElement(false);
  // Keeps the cells that face the element's way and are still free. An element in a corner thus
  // loses those of the other wall.
  std::erase_if(cells, [&](const WallCellPtr& cell) { return cell->direction != direction || !cell->IsFree(); });
  return cells;
}

std::vector<WallCellPtr> ElementObject::FindWallCellsWhereIsWallElement(bool sameDirections, bool isWallCellEmpty,
                                                                        bool onlyCneterOfElement,
                                                                        bool stickyPosOfWC) const {
  const std::vector<Vec3> points = WallTestPoints(onlyCneterOfElement);
  const auto under = [&](const Vec3& candidate) { return AnyOnCell(points, candidate); };
  std::vector<WallCellPtr> cells = GlobalVariables::house->GetOuterWallCells();
  std::erase_if(cells, [&](const WallCellPtr& cell) {
    const bool touches =
        under(cell->currentPosition) || (stickyPosOfWC && std::ranges::any_of(cell->stickySpaces, under));
    // `isWallCellEmpty` takes effect only together with `sameDirections`; without it, occupied
    // cells of any direction are kept.
    const bool suits = !sameDirections || (cell->direction == direction && (!isWallCellEmpty || cell->IsFree()));
    return !touches || !suits;
  });
  return cells;
}

// Asks about the centre alone, so occupied cells and cells facing another way are included.
std::vector<WallCellPtr> ElementObject::WallCellsAtCenter() const {
  return FindWallCellsWhereIsWallElement(false, false, true, false);
}

std::vector<WallCellPtr> ElementObject::FreeWallCellsBehind() const {
  return FindWallCellsWhereIsWallElement(true, true, false, false);
}

// Also true for an element that stands at no wall cell, because an empty list faces one way.
bool ElementObject::IsElementOnOneWall() const { return FaceOneWay(ReturnWallCellsWhereIsElement(false)); }

// Adds to the caller's list instead of replacing it, and the cells already in there take part in
// the answer.
bool ElementObject::FindWallCellForWallElement(std::vector<WallCellPtr>& listOfWallCells) const {
  if (stickyElement && !isWindow && !isHouseElement) {
    std::ranges::copy(WallCellsAtCenter(), std::back_inserter(listOfWallCells));
  }
  return FaceOneWay(listOfWallCells);
}

// The flag is turned round for the call: showing the cells passes false, hiding them passes true.
void ElementObject::ShowHideWallCells(bool show) const {
  for (const WallCellPtr& cell : onStickyWallCells) cell->DisableEnableWallCell(!show);
}

void ElementObject::UpdateWallCells(const std::vector<WallCellPtr>& tmpList) {
  const ElementPtr& selected = GlobalVariables::house->currentSelectedElement;
  std::vector<WallCellPtr> cells;
  for (const WallCellPtr& cell : tmpList) {
    if (selected && selected->stickyElement && !selected->isHouseElement) cell->refToWallElement = selected;
    if (cell->currentRotation == currentRotation) cells.push_back(cell);
  }
  // The new list is built apart and moved in at the end, so a caller may pass `onStickyWallCells`
  // itself as `tmpList`.
  onStickyWallCells = std::move(cells);
}

// The list is taken by value, so it outlives the clearing of `onStickyWallCells` even when that
// was the argument. Release comes before the claim: a cell in both the old and the new list would
// otherwise lose its fresh reference.
void ElementObject::OccupyWallCells(std::vector<WallCellPtr> cells) {
  ReleaseWallCells();
  onStickyWallCells = std::move(cells);
  // A weak reference, so the cell does not keep the element alive.
  for (const WallCellPtr& cell : onStickyWallCells) cell->refToWallElement = weak_from_this();
  ShowHideWallCells(false);
  UseMaterialsFromWall();
  for (const WallCellPtr& cell : onStickyWallCells) cell->FollowWall();
}

void ElementObject::ReleaseWallCells() {
  for (const WallCellPtr& cell : onStickyWallCells) cell->refToWallElement.reset();
  // Has to run before the list is cleared, because it walks that same list.
  ShowHideWallCells(true);
  onStickyWallCells.clear();
}

// Slides the visible part forward until it meets the wall. With a hit at 3.5, a local offset of
// (0, 2, 0) becomes (0, 2, 3.5). Without a hit or a "Model" child, everything stays as it is.
void ElementObject::FitAgainstWall() const {
  const Ref<Node> visible = refToModel->Find("Model");
  const Vec3 from = GlobalVariables::house->OnCurrentFloor(refToModel->Position()) + worldUp * wallRayHeight;
  const auto hit = Physics::Raycast({from, refToModel->Forward()}, GlobalVariables::layerWall, Grid::cellSize);
  if (!visible || !hit) return;
  const Vec3& offset = visible->LocalPosition();
  visible->SetLocalPosition({offset.x, offset.y, hit->distance});
}

// Looks along the element's facing for the nearest wall cell with the same direction and moves the
// element there. From x = 0 facing +x, cells at 10 and 30 give ways of 10 and 30, and the one at
// 10 wins.
void ElementObject::MoveStickyHouseElementToSeconfWall() {
  const Vec3 forward = ReturnDirenction();
  WallCellPtr nearest;
  float nearestWay = unlimited;
  for (const WallCellPtr& cell : ReturnWallCells()) {
    const float way = dot(cell->currentPosition - currentPosition, forward);
    // The slightly negative limit lets the cell at which the element already stands count as
    // ahead. The second half drops cells off to the side: going `way` along the facing must end in
    // the cell itself.
    const bool ahead = way > -Grid::sameCellDistance &&
                       Grid::SameCell(Flattened(currentPosition + forward * way), Flattened(cell->currentPosition));
    if (cell->direction == direction && ahead && way < nearestWay) {
      nearest = cell;
      nearestWay = way;
    }
  }
  const bool atItsWall = nearestWay < Grid::sameCellDistance;
  // When no cell was found `nearestWay` is still unlimited, so the null test is what stops here.
  // An element on a holder stays with it.
  if (!nearest || atItsWall || !refToHolderElement.expired()) return;

  // The place is in a room that has just been opened, so it is free, and the element keeps its facing.
  SetCurrentPosition(nearest->currentPosition);
  if (isHouseElement) {
    // The cells are looked up after the move, because the search goes by where the element now is.
    onStickyWallCells = ReturnWallCellsWhereIsElement(false);
    FitAgainstWall();
  } else {
    OccupyWallCells(FreeWallCellsBehind());
  }
  Commit();
  UpdateInspector();
}

}  // namespace sorvane
