/*
 * Builds the room record from its scene node, numbers the tiles and leaves the room hidden. Build
 * keeps its record, so later calls return the same one without numbering the tiles again.
 */
#include "world/building/RoomInspector.h"

#include "core/GlobalVariables.h"
#include "core/Lists.h"
#include "engine/base/Strings.h"
#include "engine/render/Renderer.h"
#include "world/building/Room.h"

namespace sorvane {
namespace {

MaterialPtr InnerPaintOf(const Wall& wall) {
  const auto renderer = wall.listOfWallCells.front()->refToWallObj->Get<Renderer>();
  return FirstWhere(renderer->materials,
                    [](const MaterialPtr& material) { return material && Contains(material->name, "InnerWall"); });
}

FloorCellPtr MakeTile(const Ref<Node>& model) {
  auto tile = std::make_shared<FloorCell>();
  // The counter runs on from room to room: if the first has 12 tiles they get 0 to 11, and the
  // next room starts at 12. Adding or reordering tile nodes therefore shifts the numbers that
  // saves rely on.
  tile->id = GlobalVariables::idOfFloorCellsTmp++;
  tile->refToModel = model;
  tile->currentMaterial = model->Get<Renderer>()->materials.at(FloorCell::paintSlot);
  model->name = "Cell_" + std::to_string(tile->id);
  return tile;
}

}  // namespace

const RoomPtr& RoomInspector::Build() {
  if (room) return room;
  room = std::make_shared<Room>();
  room->refToModel = node;
  room->name = node->name;

  room->refToFloorOfRoom = node->Find("Floor");
  for (const Ref<Node>& model : room->refToFloorOfRoom->Children()) {
    room->listOfFloorCellsForRoom.push_back(MakeTile(model));
  }
  if (!room->listOfFloorCellsForRoom.empty()) {
    room->refToMaterialForFloor = room->listOfFloorCellsForRoom.front()->currentMaterial;
  }
  room->refToFloorOfRoom->SetActive(false);

  for (const WallsForRoom& entry : listOfWallToPaint) {
    const WallPtr& wall = entry.wallInspector->Build();
    // When several walls carry an inner paint, the last one in the list wins. InnerPaintOf reads
    // the first cell, so a wall needs at least one.
    if (MaterialPtr paint = InnerPaintOf(*wall)) room->innerMaterial = std::move(paint);
    wall->SetPresent(false);
    room->listOuterWalls.push_back(wall);
  }
  return room;
}

}  // namespace sorvane
