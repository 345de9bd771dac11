// Showing a paint on a room before the player decides on it.

#include "core/CategoryNames.h"
#include "core/GlobalVariables.h"
#include "core/SC.h"
#include "engine/platform/Resources.h"
#include "interface/camera/CameraManager.h"
#include "interface/lists/ScrollManger.h"
#include "interface/menus/MenuManager.h"
#include "interface/popups/PopUpManager.h"
#include "simulation/quests/QuestManager.h"
#include "world/HouseManager.h"
#include "world/MaterialManager.h"
#include "world/building/House.h"

namespace sorvane {
namespace {

using GlobalVariables::house;

void ShowFloorPaint(Room& room, int id) {
  // Skips a paint that is already on, so taking a preview back touches only the surface that was
  // changed.
  if (id == room.startFloorMat) return;
  room.SetStartFloorMaterial(id);
  MaterialManager::SetHouseMaterial(room.refToMaterialForFloor, GlobalVariables::dicOfFloorMaterials.Get(id));
}

void ShowWallPaint(Room& room, int id) {
  if (id == room.currentWallMat) return;
  room.SetWallMaterial(id);
  MaterialManager::SetHouseMaterial(room.innerMaterial, GlobalVariables::dicOfWallMaterials.Get(id));
}

}  // namespace

void MaterialManager::SetHouseMaterial(const MaterialPtr& mat, const HouseMaterialPtr& hMat) {
  if (!mat || !hMat) return;
  mat->SetColor("_Color", hMat->mainColor);
  mat->SetTexture("_Diffuse", Resources::LoadTexture("Textures/" + hMat->nameOfMainTex));
  mat->SetTextureScale("_Diffuse", {hMat->mainTileX, hMat->mainTileY});
  mat->SetFloat("_Specular", hMat->specular);
}

// The earlier preview is taken back before the paints are recorded, so that the record holds what
// the room really has. If floor 3 is kept, 5 is previewed and 7 is chosen next, the floor returns
// to 3, 3 is recorded and 7 is shown. Recording first would make 5 the paint to return to.
void MaterialManager::ChangeRoomMaterial() {
  const RoomPtr room = house->currentSelectedRoom;
  const HouseMaterialPtr paint = SC::scrollManger->GetCurrentSelectedHouseMaterial();
  if (!room || !paint) return;
  ReturnPreviousMat();
  preview = {room, room->startFloorMat, room->currentWallMat};
  // Any category other than floors is treated as a wall paint.
  if (paint->category == CategoryNames::floors) {
    ShowFloorPaint(*room, paint->XML_ID);
  } else {
    ShowWallPaint(*room, paint->XML_ID);
  }
}

void MaterialManager::ReturnPreviousMat() {
  // Clears the record before restoring, so a second call does nothing.
  const Preview before = std::exchange(preview, {});
  if (!before.room) return;
  ShowFloorPaint(*before.room, before.floorMat);
  ShowWallPaint(*before.room, before.wallMat);
}

int MaterialManager::KeptFloorMaterial(const Room& room) const {
  // Rooms are compared by address, so a copy of the previewed room would not match.
  return preview.room.get() == &room ? preview.floorMat : room.startFloorMat;
}

int MaterialManager::KeptWallMaterial(const Room& room) const {
  return preview.room.get() == &room ? preview.wallMat : room.currentWallMat;
}

void MaterialManager::SetWallMaterial() {
  // Dropping the record is what keeps the paint: a later `ReturnPreviousMat` finds nothing to
  // undo.
  if (const RoomPtr room = std::exchange(preview, {}).room) {
    for (const FloorCellPtr& tile : room->listOfFloorCellsForRoom) {
      // Covers floor paints too. Tiles with a material of their own keep their id; only those
      // sharing the room's material take the new one.
      if (tile->currentMaterial == room->refToMaterialForFloor) tile->currentMatID = room->startFloorMat;
    }
  }
  EndMaterialEditing();
  ClearCurrentSelectedRoom();
  SC::popUpManager->ClosePopUp();
}

// Unlike `SetWallMaterial`, this doesn't clear the selected room or close the popup itself.
void MaterialManager::CancelBuyingMaterial() {
  ReturnPreviousMat();
  EndMaterialEditing();
}

void MaterialManager::EndMaterialEditing() {
  // Reads and resets the quest's flag in one step, so it counts for this edit only. An edit begun
  // from a quest returns to the game view, any other to the element list.
  if (std::exchange(SC::questManager->settingElementFromQuest, false)) {
    TintBackMaterials();
    SC::menuManager->ShowAllButtonsInIngameMenu(true);
    SC::menuManager->ShowEditElementBtns(false);
    SC::cameraManager->LeaveTopView();
  } else {
    SC::menuManager->OpenElementScroll(true);
  }
  // Also resets `editMaterial`, which is what ends painting.
  SC::houseManager->EditElement(false);
}

void MaterialManager::ClearCurrentSelectedRoom() { house->currentSelectedRoom = nullptr; }

}  // namespace sorvane
