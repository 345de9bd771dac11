/*
 * Builds a wall cell's record from its scene node and decides which of its parts are visible.
 * InitializeElement finds the full and low parts. FollowWall later switches them by the cell's own
 * disabledWallCell, the parent wall's showWall and the door or window in its place. A part that
 * was not found is passed over.
 */
#include "world/building/WallCell.h"

#include <algorithm>

#include "world/Grid.h"
#include "world/building/Wall.h"

namespace sorvane {
namespace {

void Switch(const Ref<Node>& part, bool active) {
  if (part) part->SetActive(active);
}

}  // namespace

void WallCell::InitializeElement(const Ref<Node>& root) {
  ElementObject::InitializeElement(root, true, true);
  if (!isPole) {
    FindStickyPlaces();
    FindSpacesForIntersectionWithEl();
  }
  refToWallObj = root->Find("wallCell");
  refToBaseObj = root->Find("base");
}

void WallCell::FindStickyPlaces() { stickySpaces = {refToModel->Position()}; }

void WallCell::FindSpacesForIntersectionWithEl() { spacesForIntersecionWithEl = FindBothSides(); }

std::vector<Vec3> WallCell::FindBothSides() const {
  const Vec3 inside = refToModel->Position();
  const Vec3 outside = inside + ReturnDirenction() * Grid::cellSize;
  // Two cells that share a wall line list the same pair in the same order. With B north of A, a
  // north wall on A gives {B, A}, and so does a south wall on B.
  if (direction == 'N' || direction == 'W') return {outside, inside};
  return {inside, outside};
}

void WallCell::DisableEnableWallCell(bool disable) {
  if (disable == disabledWallCell || !refToModel) return;
  disabledWallCell = disable;
  Switch(refToModel->Find("Obstacle"), !disable);
  FollowWall();
}

void WallCell::FollowWall() const {
  const WallPtr wall = refToParentWall.lock();
  const bool standing = !wall || wall->showWall;
  if (disabledWallCell) {
    Switch(refToWallObj, false);
    Switch(refToBaseObj, false);
  } else {
    ShowFullHeight(standing);
  }
  // Runs last, because a window without a full part shows the base that the disabled branch has
  // just hidden.
  if (const ElementPtr element = refToWallElement.lock()) ShowWallElement(*element, standing);
}

void WallCell::ShowWallElement(const ElementObject& element, bool standing) const {
  const Ref<Node> full = element.refToModel->Find("Model/wall");
  Switch(full, standing);
  Switch(element.refToModel->Find("Model/base"), !standing);
  if (element.isWindow && !full) {
    // A window that has no low form of its own makes way for the wall's base.
    Switch(element.refToModel->Find("Model"), standing);
    Switch(refToBaseObj, !standing);
  }
}

WallCellPtr WallCell::NearestTo(const Vec3& point, const std::vector<WallCellPtr>& cells) {
  // Poles must stay out of the list: InitializeElement gives them no stickySpaces, and front()
  // needs one.
  const auto nearest = std::ranges::min_element(
      cells, {}, [&](const WallCellPtr& cell) { return distance(cell->stickySpaces.front(), point); });
  return nearest == cells.end() ? nullptr : *nearest;
}

void WallCell::ShowFullHeight(bool show) const {
  Switch(refToWallObj, show);
  Switch(refToBaseObj, !show);
}

}  // namespace sorvane
