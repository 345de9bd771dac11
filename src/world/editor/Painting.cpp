// Painting floor tiles, and picking the room that a paint is tried on.

#include "core/GlobalVariables.h"
#include "core/Input.h"
#include "core/Lists.h"
#include "core/SC.h"
#include "engine/base/Log.h"
#include "interface/camera/CameraManager.h"
#include "interface/lists/ScrollManger.h"
#include "interface/menus/MenuManager.h"
#include "interface/popups/PopUpManager.h"
#include "world/Grid.h"
#include "world/MaterialManager.h"
#include "world/building/House.h"
#include "world/editor/EditElementManager.h"

namespace sorvane {
namespace {

using GlobalVariables::house;

constexpr float roomTapDrift = 5;  ///< Pixels.

// The wall under the pointer is tried first: its room is one whose `innerMaterial` is among the
// materials of the renderer that was hit. Rooms without outer walls are passed over in this test.
// When the wall gives no room, the floor cell under the pointer decides, and without one the
// result is null.
RoomPtr RoomUnderPointer() {
  const std::vector<RoomPtr>& rooms = house->ReturnCurrentFloor()->listOfRooms;
  const auto wall = SC::cameraManager->PointAt(GlobalVariables::layerWall);
  if (const auto renderer = wall ? wall->node->Get<Renderer>() : nullptr) {
    const auto painted = [&](const RoomPtr& room) {
      return !room->listOuterWalls.empty() && Holds(renderer->materials, room->innerMaterial);
    };
    if (RoomPtr room = LastWhere(rooms, painted)) return room;
  }
  const auto tile = SC::cameraManager->PointAt(GlobalVariables::layerFloorCell);
  return tile ? LastWhere(rooms, [&](const RoomPtr& room) { return room->ReturnFloorCell(tile->node); }) : nullptr;
}

}  // namespace

// With `findImidiate` set it acts at once, otherwise only when the button comes up. If the
// camera's centre ray hits no cell, the main room's nearest one is taken. A tile that is already
// selected hands its paint on to the new one; only without such a tile is the paint chosen in the
// scroll used.
void EditElementManager::FindFloorCell(bool findImidiate) {
  if (!findImidiate && !Input::GetMouseButtonUp(0)) return;
  const auto hit = Physics::Raycast(SC::cameraManager->CenterRay(), GlobalVariables::layerFloorCell);
  const FloorCellPtr tile =
      hit ? house->mainRoom->ReturnFloorCell(hit->node) : house->mainRoom->ReturnNearestFloorCell();
  if (!tile) return;

  if (const FloorCellPtr painted = house->currentSelectedFloorCell) {
    MoveMaterialFromFloorCell(painted, tile);
  } else if (const HouseMaterialPtr paint = SC::scrollManger->GetCurrentSelectedHouseMaterial()) {
    DropSelection();
    SetMatToFloorCellAndFocus(tile, paint->XML_ID);
  }
}

void EditElementManager::SetMatToFloorCellAndFocus(const FloorCellPtr& tmpCell, int idOfMat) {
  house->mainRoom->SetMaterialOnFloorCell(tmpCell->id, idOfMat);
  // Must be stored before the tile takes the angle of the new paint: `MoveMaterialFromFloorCell`
  // turns it only after this call.
  tmpCell->prevRotation = tmpCell->currentRotation;
  house->currentSelectedFloorCell = tmpCell;
  house->FocusCurrentSelectedElementOnGrid(tmpCell->refToModel);
  LookAt(tmpCell->refToModel->Position());

  SC::menuManager->ShowEditElementBtns(true);
  SC::menuManager->ShowEditElementDeleteBtn(true);
  SC::materialManager->ClickedOnElement(tmpCell->refToModel);
  SC::menuManager->OpenElementScroll(false);
}

// Paint and angle are read before `from` is put back, since that changes both. If `from` wears
// material 7 over an earlier 2, it is given 2 again and `to` gets 7.
void EditElementManager::MoveMaterialFromFloorCell(const FloorCellPtr& from, const FloorCellPtr& to) {
  Log::Info("FROM " + from->refToModel->name + " TO " + to->refToModel->name);
  const int paint = from->currentMatID;
  const int angle = from->currentRotation;
  house->mainRoom->SetMaterialOnFloorCell(from->id, from->prevMatID);
  from->ReturnPrevCellRotation();
  SetMatToFloorCellAndFocus(to, paint);
  to->SetCellRotation(angle);
}

// The point reached is flattened before the lookup. While it lies on the same tile, or on none of
// the main room, the paint stays where it is.
void EditElementManager::CalculateNewFloorCellPosition() {
  const FloorCellPtr painted = house->currentSelectedFloorCell;
  if (!painted) return;
  const Vec3 reached = DragStep(painted->refToModel->Position(), house->CurrentGridLayer());
  const FloorCellPtr tile = house->mainRoom->ReturnFloorCell(Flattened(reached));
  if (tile && tile != painted) MoveMaterialFromFloorCell(painted, tile);
}

void EditElementManager::TurnFloorCell() {
  const FloorCellPtr& tile = house->currentSelectedFloorCell;
  if (!tile) return;
  // However often it is turned, the tile remembers the angle it had before the paint came.
  const int before = tile->prevRotation;
  tile->SetCellRotation(Grid::Turned(tile->currentRotation));
  tile->prevRotation = before;
}

void EditElementManager::RemoveCurrentFloorCellMaterial() {
  const FloorCellPtr tile = std::exchange(house->currentSelectedFloorCell, nullptr);
  if (!tile) return;
  house->mainRoom->SetMaterialOnFloorCell(tile->id, tile->prevMatID);
  // Has to follow the repainting, which still needs the old `prevMatID`.
  tile->prevMatID = house->mainRoom->startFloorMat;
}

// Accepts the paint by merely forgetting the tile: its material and angle stay as they are.
void EditElementManager::SetFloorCellMaterial() { house->currentSelectedFloorCell = nullptr; }

// Only asks. The selection stays in place, because `PaintAllFloorCells` takes paint and angle from
// it and does nothing without it.
void EditElementManager::ColorizeAllFloorCells() const {
  if (house->currentSelectedFloorCell) SC::popUpManager->ShowPopWithQuestion(Question::colorAllTiles, "", true, true);
}

void EditElementManager::PaintAllFloorCells() {
  const FloorCellPtr tile = std::exchange(house->currentSelectedFloorCell, nullptr);
  if (!tile) return;
  house->mainRoom->PaintWholeFloor(tile->currentMatID, tile->currentRotation);
  EndEditing();
}

// A tap that finds no room keeps the one selected before, and the question is then asked about
// that one. Nothing happens only when there is no earlier room either.
void EditElementManager::FindRoom() {
  if (!Tapped(roomTapDrift)) return;
  if (RoomPtr room = RoomUnderPointer()) house->currentSelectedRoom = std::move(room);
  if (!house->currentSelectedRoom) return;
  SC::materialManager->ChangeRoomMaterial();
  SC::popUpManager->ShowMatPopWithQuestion(Question::changeMaterial, "", true, true, "");
}

}  // namespace sorvane
