/*
 * Creates the pool node and has each category function fill a child of its own with templates,
 * racks, seating and the like under one branch, doors and windows under the other.
 */
#include "content/furniture/ObjectsPool.h"

#include "content/furniture/Categories.h"

namespace sorvane {

Ref<Node> BuildObjectsPool(const Ref<Node>& parent) {
  using namespace Categories;
  Ref<Node> pool = parent->AddChild("ObjectsPool");
  // Switched off before it has children, so that the templates are built beneath an inactive
  // parent, whatever their own flags say.
  pool->SetActive(false);

  const Ref<Node> floor = pool->AddChild("HouseElements");
  AddRacks(floor->AddChild("Racks"));
  AddCashRegisters(floor->AddChild("CashRegisters"));
  AddDressingRooms(floor->AddChild("DressingRooms"));
  AddMirrors(floor->AddChild("Mirrors"));
  AddStorageShelves(floor->AddChild("StorageShelves"));
  AddSeating(floor->AddChild("Seating"));
  AddTables(floor->AddChild("Tables"));
  AddDecorations(floor->AddChild("Decorations"));
  AddWallPieces(floor->AddChild("WallPieces"));
  AddPlants(floor->AddChild("Plants"));
  AddLamps(floor->AddChild("Lamps"));
  AddRugs(floor->AddChild("Rugs"));
  AddStaticElements(floor->AddChild("StaticElements"));

  const Ref<Node> wall = pool->AddChild("WallElements");
  AddDoors(wall->AddChild("Doors"));
  AddWindows(wall->AddChild("Windows"));
  AddFashionWindows(wall->AddChild("FashionWindows"));
  return pool;
}

}  // namespace sorvane
