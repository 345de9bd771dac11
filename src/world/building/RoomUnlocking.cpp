// Merging a bought room into the main room.

#include "core/GlobalVariables.h"
#include "core/SC.h"
#include "interface/camera/CameraManager.h"
#include "world/building/House.h"

namespace sorvane {
namespace {

void RemovePartitions(Room& main, Floor& storey) {
  // The loop runs over a copy because it erases from the list itself. Erasing compares pointers,
  // so the room and the storey must hold the same wall records.
  for (const WallPtr& wall : std::vector(main.listOuterWalls)) {
    if (!wall->wallForDisable) continue;
    for (const WallCellPtr& pole : wall->Poles()) pole->refToModel->DestroyNow();
    wall->refToModel->DestroyNow();
    std::erase(main.listOuterWalls, wall);
    std::erase(storey.listOfOuterWalls, wall);
    storey.dicOfOuterWalls.Remove(wall->id);
  }
}

/// A wall that the shop has grown past is now seen from both sides.
void MakeTwoSided(const Wall& wall) {
  for (const WallCellPtr& cell : wall.listOfWallCells) {
    const Ref<Node> twoSided = cell->refToModel->Find("wallCell_bothSides");
    if (!twoSided) continue;
    cell->refToWallObj->DestroyNow();
    cell->refToWallObj = twoSided;
    // Once renamed, the node is no longer found under its old name, so a later unlock leaves this
    // cell as it is.
    twoSided->name = "wallCell";
    twoSided->SetActive(wall.showWall && !cell->disabledWallCell);
    // Zeroes the local x and keeps y and z: (0.5, 1, 2) becomes (0, 1, 2).
    cell->refToBaseObj->SetLocalPosition(cell->refToBaseObj->LocalPosition() * Vec3{0, 1, 1});
    cell->refToBaseObj->SetLocalScale(Vec3{1});
  }
}

/// A tile at the old edge hands over to the inner form that it carries as its child.
void ReplaceEdgeTile(FloorCell& tile) {
  const Ref<Node> inner = tile.refToModel->Child(0);
  if (!inner) return;
  // The inner form has to leave its parent first, or it would be destroyed along with it.
  inner->SetParent(tile.refToModel->Parent());
  inner->name = tile.refToModel->name;
  inner->SetActive(true);
  std::exchange(tile.refToModel, inner)->DestroyNow();
  tile.refToModel->SetLayer(Layers::floorCell);
}

void MoveStickyElementsOutward(const Floor& storey) {
  for (const auto* elements : {&storey.listOfElements, &storey.listOfWallElements}) {
    for (const ElementPtr& element : *elements) {
      if (element->stickyElement) element->MoveStickyHouseElementToSeconfWall();
    }
  }
}

}  // namespace

// The main room's old walls and edge tiles are converted before the new room's are added, so the
// new ones keep their outer form until a later unlock.
void Room::Unlock() {
  House& house = *GlobalVariables::house;
  Floor& ground = *house.listOfFloors.front();
  Room& main = *house.mainRoom;

  unlocked = true;
  ShowUpgradeRoomPanels(false);
  ++ground.currentUpgradeOfRoom;
  // With four rooms, the first purchase makes the count 1 and offers index 2; the third makes it
  // 3, and as 3 + 1 < 4 fails, no further sign is shown.
  if (ground.currentUpgradeOfRoom + 1 < std::ssize(ground.listOfRooms)) {
    ground.listOfRooms[ground.currentUpgradeOfRoom + 1]->ShowUpgradeRoomPanels(true);
  }

  RemovePartitions(main, ground);
  for (const WallPtr& wall : main.listOuterWalls) {
    if (wall->direction == 'N' || wall->direction == 'E') MakeTwoSided(*wall);
  }
  HandWallsTo(main);
  ground.RaisePolesOfStandingWalls();
  for (const FloorCellPtr& tile : main.listOfFloorCellsForRoom) ReplaceEdgeTile(*tile);
  HandTilesTo(main);

  MoveStickyElementsOutward(ground);
  for (const FloorPtr& storey : house.listOfFloors) {
    for (const ElementPtr& element : storey->listOfElements) element->DisablePositionForHumans();
  }
}

void Room::HandWallsTo(Room& main) {
  const Vec3 view = SC::cameraManager->mainCamera->node->Forward();
  for (const WallPtr& wall : std::exchange(listOuterWalls, {})) {
    // The wall has been absent since its room was built, and Show ignores an absent wall, so this
    // comes first.
    wall->SetPresent(true);
    wall->Show(wall->StandsFor(view));
    main.listOuterWalls.push_back(wall);
  }
}

void Room::HandTilesTo(Room& main) {
  refToFloorOfRoom->SetActive(true);
  refToMaterialForFloor = main.refToMaterialForFloor;
  for (const FloorCellPtr& tile : std::exchange(listOfFloorCellsForRoom, {})) {
    tile->refToModel->SetLayer(Layers::floorCell);
    // Called on the main room, so the tile takes that room's paint and angle, not those of the
    // room it came from.
    main.GiveOwnFloor(*tile);
    main.listOfFloorCellsForRoom.push_back(tile);
  }
}

}  // namespace sorvane
