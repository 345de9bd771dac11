/*
 * Switches a wall and its poles between full height and cut down, with flags that record the
 * state. The ShowHide methods compare with these flags and skip repeats, whereas Show acts
 * regardless of them.
 */
#include "world/building/Wall.h"

namespace sorvane {

void Wall::AddWallCell(const WallCellPtr& cell) {
  listOfWallCells.push_back(cell);
  dicOfWallCells.Add(cell->id, cell);
}

void Wall::ShowHideWall(bool show) {
  if (!IsPresent() || show == showWall) return;
  showWall = show;
  for (const WallCellPtr& cell : listOfWallCells) cell->FollowWall();
  ShowHideStartPole(show);
  ShowHideEndPole(show);
}

void Wall::ShowHideStartPole(bool show) { ShowHidePole(startPole, showStartPole, show); }

void Wall::ShowHideEndPole(bool show) { ShowHidePole(endPole, showEndPole, show); }

void Wall::ShowHidePole(const WallCellPtr& pole, bool& shown, bool show) const {
  if (!IsPresent() || show == shown) return;
  shown = show;
  if (pole) pole->ShowFullHeight(show);
}

void Wall::ShowHideWithPoles(bool show) {
  // ShowHideWall returns early when the wall is already as asked, so the poles are handled on
  // their own. When it does act, their flags turn its second request into a no-op.
  ShowHideEndPole(show);
  ShowHideStartPole(show);
  ShowHideWall(show);
}

void Wall::Show(bool show) {
  if (!IsPresent()) return;
  for (const WallCellPtr& cell : listOfWallCells) cell->ShowFullHeight(show);
  for (const WallCellPtr& pole : Poles()) pole->ShowFullHeight(show);
  showWall = show;
}

std::vector<WallCellPtr> Wall::Poles() const {
  std::vector<WallCellPtr> poles = {startPole, endPole};
  std::erase_if(poles, [](const WallCellPtr& pole) { return !pole || !pole->refToModel; });
  return poles;
}

void Wall::SetPresent(bool present) const {
  refToModel->SetActive(present);
  for (const WallCellPtr& pole : Poles()) pole->refToModel->SetActive(present);
}

bool Wall::StandsFor(const Vec3& viewDirection) const {
  // The view's height is dropped, so the camera's heading decides. At 45 degrees the wall stands;
  // at 0, 90 or 135 it does not.
  const float angle = AngleBetween(ReturnDirenction(), Flattened(viewDirection));
  return angle > 0 && angle < 90;
}

}  // namespace sorvane
