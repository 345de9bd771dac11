// Moving and turning the selected element.

#include <fmt/format.h>

#include "core/GlobalVariables.h"
#include "core/Input.h"
#include "core/Lists.h"
#include "core/SC.h"
#include "engine/base/Log.h"
#include "interface/camera/CameraManager.h"
#include "interface/lists/ScrollManger.h"
#include "interface/menus/MenuManager.h"
#include "world/Grid.h"
#include "world/HouseManager.h"
#include "world/MaterialManager.h"
#include "world/building/House.h"
#include "world/editor/EditElementManager.h"

namespace sorvane {
namespace {

using GlobalVariables::house;

/// A drag steps to the next cell once it has gone half-way there.
constexpr float dragThreshold = Grid::cellSize / 2;

/// A wide element in a corner reaches along its right-hand side, so only one of the two walls has room for it.
void FitIntoCorner(ElementObject& element) {
  const std::vector<WallCellPtr> corner = element.WallCellsAtCenter();
  Log::Info(fmt::format("wallCellsForCenterOfElement.Count  {}", corner.size()));
  if (corner.size() != 2) return;
  // The cell that shares the element's facing is its own wall, and the other one crosses it. When
  // corner[1] does not match, corner[0] is taken as its own.
  const auto [own, crossing] =
      corner[1]->direction == element.direction ? std::pair(corner[1], corner[0]) : std::pair(corner[0], corner[1]);

  if (element.covetSpace == 3) {
    Log::Info(fmt::format("currentElementOnWallCell.direction {}", own->direction));
    element.SetCurrentRotation(own->direction);
    // ReturnDirenction points out through a wall, so subtracting one cell of it moves the element
    // inwards, away from the crossing wall, along its own.
    element.SetCurrentPosition(element.currentPosition - crossing->ReturnDirenction() * Grid::cellSize);
  } else {
    // Other widths stay in place and may change walls instead: when the crossing wall is one
    // Turned step on from the element's own, it turns to that wall, otherwise it keeps its own.
    const bool crossingIsOnTheRight = crossing->currentRotation == Grid::Turned(own->currentRotation);
    element.SetCurrentRotation((crossingIsOnTheRight ? crossing : own)->direction);
  }
}

/// Turns a wall-bound element to the wall at its centre. In a corner it keeps its facing, when that is one of the two.
void UpdateStickyElementRotation(ElementObject& element) {
  const std::vector<WallCellPtr> cells = element.WallCellsAtCenter();
  if (cells.empty()) return;
  const WallCellPtr own =
      FirstWhere(cells, [&](const WallCellPtr& cell) { return cell->direction == element.direction; });
  element.SetCurrentRotation((own ? own : cells.front())->direction);
  if (element.coverMoreThanOneSpace) FitIntoCorner(element);
}

/// Tries a place along the walls, and stays where it was when that is none.
bool MoveAlongWall(ElementObject& element, const Vec3& position) {
  const Vec3 before = element.refToModel->Position();
  element.SetCurrentPosition(position);
  // True from ResetPositionPosition means that the place was refused; position and rotation then
  // go back to what the model had.
  if (!element.ResetPositionPosition()) return true;
  element.SetCurrentPosition(before);
  element.SetCurrentRotation(element.ModelYaw());
  return false;
}

/// Puts a small thing on the free table that it was moved into, or takes it off the one it has left.
void Restack(ElementObject& element) {
  // Relies on the flag that IsOnCorrectPosition has just set. A valid place away from the holder's
  // seat means that the thing has left it; an invalid one may only be due to a holder that can
  // carry it.
  if (element.correctPostionOrRotation) {
    const ElementPtr holder = element.refToHolderElement.lock();
    if (holder && !SamePoint(element.currentPosition, holder->Seat()->Position())) element.TakeOffHolder();
  } else if (const ElementPtr holder = element.ReturnCollidingElements(); holder && holder->CanCarry(element)) {
    element.PutOn(holder);
    element.correctPostionOrRotation = true;
  }
}

}  // namespace

bool EditElementManager::CanTurn(const ElementObject& element) {
  if (element.isSink) return false;
  // A wall-bound element has a second facing only in a corner, and only a narrow one may choose
  // there. Free-standing elements other than sinks can always turn.
  return !element.stickyElement || (!element.coverMoreThanOneSpace && !element.IsElementOnOneWall());
}

void EditElementManager::MoveToFloorCell() {
  CameraManager& camera = *SC::cameraManager;
  const ElementPtr element = house->currentSelectedElement;
  // A release that ends a pan, a zoom or a camera turn must not move the element. EndPress clears
  // moveing only in the late frame, so it is still set here.
  if (!Input::GetMouseButtonUp(0) || !element || moveing || camera.zooming || camera.rotateing) return;

  const bool sticky = element->stickyElement;
  const auto hit = camera.PointAt(sticky ? GlobalVariables::layerFloorCell : GlobalVariables::layerFloor);
  if (!hit) return;
  FinishTurn();
  MoveElement(SC::houseManager->FindNearestPositionOnFloorCell(hit->point, sticky));
  camera.SetPositionToFocus(element->CalculateCenterOfModel());
}

void EditElementManager::MoveBtnPressing() {
  SC::cameraManager->moveCamera = false;
  if (SC::houseManager->editMaterial) {
    CalculateNewFloorCellPosition();
  } else if (house->currentSelectedElement) {
    CalculateFloorCellPos();
  }
  SC::scrollManger->DontShowButtons();
}

void EditElementManager::CalculateFloorCellPos() {
  const ElementObject& element = *house->currentSelectedElement;
  // Starts from the snapped point, so that steps of whole cells stay on the grid.
  const Vec3 from = house->OnCurrentFloor(Grid::Snapped(element.currentPosition));
  const Vec3 to = DragStep(from, element.stickyElement ? GlobalVariables::layerFloorCell : house->CurrentGridLayer());
  if (!SamePoint(from, to)) MoveElement(to);
}

Vec3 EditElementManager::DragStep(const Vec3& from, LayerMask ground) {
  const Camera& camera = *SC::cameraManager->mainCamera;
  const Vec2 pointer = Input::mousePosition;
  // The screen offset is taken backwards and the result subtracted, which gives the drag in world
  // terms. A pointer moved 40 pixels to the right yields an offset of -40, a point to the left of
  // the element, and so a travel to the right.
  const Vec3 travel = from - camera.ScreenToWorld(camera.WorldToScreen(from) + Vec3{lastMousePosition - pointer, 0});

  Vec3 reached = from;
  for (const Vec3& axis : {worldForward, worldRight}) {
    const float way = dot(travel, axis);
    // One call moves at most one cell along each axis. With a cell size of 10 the threshold is 5:
    // a way of -7 steps by -10, and a way of 5 does nothing.
    if (std::abs(way) <= dragThreshold) continue;
    const Vec3 candidate = reached + axis * std::copysign(Grid::cellSize, way);
    // With no ground under the candidate this axis is skipped and leaves lastMousePosition alone,
    // so its travel can go on adding up.
    if (!Physics::Raycast(camera.ScreenPointToRay(camera.WorldToScreen(candidate)), ground)) continue;
    reached = candidate;
    // The next step is measured from here; otherwise the same travel would count again in the next
    // frame.
    lastMousePosition = pointer;
  }
  return reached;
}

void EditElementManager::MoveElement(const Vec3& positionToMove) {
  const ElementPtr element = house->currentSelectedElement;
  if (!element) return;
  FinishTurn();
  const Vec3 position = house->OnCurrentFloor(positionToMove);
  if (element->stickyElement && element->isHouseElement) {
    MoveStickyHouseElement(position);
  } else if (element->stickyElement) {
    MoveWallElement(position);
  } else if (element->isHouseElement && house->mainRoom->ReturnFloorCell(Flattened(position))) {
    element->SetCurrentPosition(position);
  }
  UpdateElementAfterMoveRotate(element);
  element->DisablePositionForHumans();
}

void EditElementManager::MoveWallElement(const Vec3& position) {
  ElementObject& element = *house->currentSelectedElement;
  Log::Info(fmt::format("changePositionTo ({}, {}, {})", position.x, position.y, position.z));
  if (!MoveAlongWall(element, position)) return;
  // A refused place has returned above with the old cells still occupied. After an accepted one
  // they are released before others are taken for the new facing.
  element.ReleaseWallCells();
  UpdateWallElementRotation();
  element.OccupyWallCells(element.ReturnWallCellsFromCorrectWall());
}

void EditElementManager::MoveStickyHouseElement(const Vec3& position) {
  ElementObject& element = *house->currentSelectedElement;
  if (!MoveAlongWall(element, position)) return;
  UpdateWallElementRotation();
  element.onStickyWallCells = element.ReturnWallCellsWhereIsElement(false);
  element.FitAgainstWall();
}

void EditElementManager::UpdateWallElementRotation() {
  ElementObject& element = *house->currentSelectedElement;
  UpdateStickyElementRotation(element);
  SC::menuManager->ShowEditElementRotateBtn(CanTurn(element));
}

void EditElementManager::UpdateElementAfterMoveRotate(const ElementPtr& elementToUpdate) {
  ElementObject& element = *elementToUpdate;
  // The order keeps the committed place valid: the test sets the flag, Restack may still change
  // it, and only then is Commit reached. A bad place leaves the last commit alone, and
  // ReturnToCommittedPlace goes back to that.
  element.IsOnCorrectPosition();
  if (element.StandsOnHolders()) Restack(element);
  if (element.correctPostionOrRotation) element.Commit();

  editElementPosition = element.CalculateCenterOfModel();
  house->FocusCurrentSelectedElementOnGrid(element.refToModel);
  SC::materialManager->GlowElementToRed(!element.correctPostionOrRotation, element);
  element.UpdateInspector();
  SC::houseManager->UpdateRotationPosition();
}

void EditElementManager::RotateBtnPressed() {
  if (SC::houseManager->editMaterial) {
    TurnFloorCell();
  } else if (house->currentSelectedElement) {
    // A second press during a turn completes the first one, so turns do not overlap.
    FinishTurn();
    turn = StartRoutine(RotateHouseElement(house->currentSelectedElement));
  }
}

Routine EditElementManager::RotateHouseElement(ElementPtr element) {
  if (element->stickyElement) {
    const std::vector<WallCellPtr> corner = element->WallCellsAtCenter();
    if (corner.size() < 2) co_return;
    // Picks the wall that the element does not face now: corner[1] if it faces corner[0],
    // otherwise corner[0].
    const WallCellPtr& other = corner[corner[0]->correctRotation == element->currentRotation ? 1 : 0];
    element->SetCurrentRotation(other->currentRotation);
    if (!element->isHouseElement) element->OccupyWallCells(element->FreeWallCellsBehind());
  } else {
    element->SetCurrentRotation(Grid::Turned(element->currentRotation));
  }
  co_await element->RotateCorutine();
  AfterTurn(*element);
}

void EditElementManager::FinishTurn() {
  const ElementPtr& element = house->currentSelectedElement;
  if (!element || !element->lerpRotation) return;
  // The routine is stopped first, or it would go on to call AfterTurn a second time.
  turn.Stop();
  element->EndTurn();
  AfterTurn(*element);
}

void EditElementManager::AfterTurn(ElementObject& element) {
  element.IsOnCorrectPosition();
  if (element.StandsOnHolders()) Restack(element);
  const bool valid = element.correctPostionOrRotation;
  SC::materialManager->GlowElementToRed(!valid, element);
  // A house element is not committed by turning; Settle or its next valid move does that.
  if (valid && !element.isHouseElement) element.Commit();
  element.DisablePositionForHumans();
  if (!element.stickyElement) LookAt(element.CalculateCenterOfModel());
}

}  // namespace sorvane
