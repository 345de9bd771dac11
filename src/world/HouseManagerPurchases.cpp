// Bringing a bought element into the shop, for the editor to take over.

#include <fmt/format.h>

#include "core/CategoryNames.h"
#include "core/GlobalVariables.h"
#include "core/SC.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "interface/camera/CameraManager.h"
#include "interface/menus/MenuManager.h"
#include "simulation/storage/StorageManager.h"
#include "simulation/tutorial/TutorialManager.h"
#include "world/Grid.h"
#include "world/HouseManager.h"
#include "world/MaterialManager.h"
#include "world/building/House.h"
#include "world/editor/EditElementManager.h"

namespace sorvane {

using GlobalVariables::house;

// The old selection is dropped first, because placing overwrites `currentSelectedElement`. The id
// is written to the catalogue element before it is copied: with the counter at 41, this purchase
// gets 42.
void HouseManager::StartPlacing(const ElementPtr& el) {
  SC::editElementManager->DropSelection();
  el->id = ++GlobalVariables::idForInitialize;
  if (el->isHouseElement) {
    InstantiateHouseElement(el);
  } else {
    InstantiateWallHouseElement(el);
  }
}

void HouseManager::InstantiateHouseElement(const ElementPtr& el) {
  const ElementPtr element = house->InstantiateElement(*el);
  // Selected before any position is sought: `GetPosAndRotateSticky` turns whatever is selected,
  // and the search at the screen's centre asks it whether it is sticky.
  house->currentSelectedElement = element;
  house->ReturnCurrentFloor()->InsertElement(element);
  OpenEditor(*element);

  // During the tutorial the element starts at the first room's "Center", wherever the camera
  // looks.
  Vec3 start = SC::tutorialManager->IsFinished()
                   ? MoveHouseElementToCenterOfScreen()
                   : house->ReturnCurrentFloor()->listOfRooms.front()->refToModel->Find("Center")->Position();
  // Also catches the zero vector that comes back when the screen's centre shows no floor.
  if (!house->mainRoom->ReturnFloorCell(start)) start = house->mainRoom->ReturnNearestFloorCell(start);
  // Comes after the correction to a floor cell, so that a sticky element ends up at a wall and not
  // in the middle of the floor.
  if (element->stickyElement) start = GetPosAndRotateSticky(start);
  element->SetCurrentPosition(house->OnCurrentFloor(start));
  element->TurnModel();
  SC::editElementManager->MoveElement(element->currentPosition);
  // Must follow `OpenEditor`, which shows the edit buttons.
  if (element->isSink) SC::menuManager->ShowEditElementRotateBtn(false);

  SC::editElementManager->LookAt(*element);
  if (const auto animator = element->refToModel->Get<Animator>()) animator->SetTrigger("Show");
}

// Unlike a house element, it goes straight to the nearest outer wall, with no search for a floor
// cell.
void HouseManager::InstantiateWallHouseElement(const ElementPtr& el) {
  const ElementPtr element = house->InstantiateWallElement(*el);
  house->currentSelectedElement = element;
  house->ReturnCurrentFloor()->InsertWallElement(element);
  OpenEditor(*element);

  element->SetCurrentPosition(GetPosAndRotateSticky(MoveHouseElementToCenterOfScreen()));
  element->TurnModel();
  SC::editElementManager->UpdateWallElementRotation();
  element->TurnModel();
  // The wall cells are claimed only now, when the position and facing that decide which cells lie
  // behind are set.
  element->OccupyWallCells(element->FreeWallCellsBehind());
  if (element->category == CategoryNames::fashionWindows) SC::storageManager->AddShowWindows(element);

  // Passed on in both cases; `GlowElementToRed` itself ignores a call that changes nothing.
  SC::materialManager->GlowElementToRed(!element->IsOnCorrectPosition(), *element);
  SC::editElementManager->LookAt(*element);
}

void HouseManager::OpenEditor(const ElementObject& bought) {
  SC::menuManager->OpenElementScroll(false);
  SC::menuManager->ShowEditElementBtns(true);
  SC::menuManager->ShowEditElementColorAllBtn(false);
  SC::editElementManager->DisableDeleteBtn(bought, true);
  EditElement(true);
}

// Casts a ray through the screen's centre against the floor layer only. A miss gives the zero
// vector, which callers can't tell from a hit at the origin. With nothing selected, the point
// snaps to the grid.
Vec3 HouseManager::MoveHouseElementToCenterOfScreen() const {
  const auto hit = Physics::Raycast(SC::cameraManager->CenterRay(), GlobalVariables::layerFloor);
  if (!hit) return {};
  const ElementPtr& selected = house->currentSelectedElement;
  const Vec3 point = FindNearestPositionOnFloorCell(hit->point, selected && selected->stickyElement);
  Log::Info(fmt::format("{}   ({}, {}, {})", hit->node->name, point.x, point.y, point.z));
  return point;
}

Vec3 HouseManager::FindNearestPositionOnFloorCell(const Vec3& pos, bool sticky) const {
  return sticky ? GetPosAndRotateSticky(pos) : Grid::Snapped(pos);
}

// Although const, this turns the selected element to face as the wall cell does. Without outer
// wall cells, the point comes back unchanged and nothing is turned. A wall cell must have at least
// one sticky space.
Vec3 HouseManager::GetPosAndRotateSticky(const Vec3& point) const {
  const WallCellPtr nearest = WallCell::NearestTo(point, house->GetOuterWallCells());
  if (!nearest) return point;
  if (house->currentSelectedElement) house->currentSelectedElement->SetCurrentRotation(nearest->correctRotation);
  return nearest->stickySpaces.front();
}

void HouseManager::UpdateRotationPosition() const {
  const ElementPtr& selected = house->currentSelectedElement;
  if (!selected) return;
  if (const ElementPtr record = house->ReturnCurrentFloor()->RecordOf(*selected)) record->SetValues(*selected);
}

}  // namespace sorvane
