/*
 * Keeps a storey's rooms, walls, poles and elements in paired containers, a list for the order and
 * a map for lookup by id, which the insert and remove methods change together. Elements arrive
 * already built; removal looks up the record, drops it from both containers and then destroys its
 * model. Show switches the storey between full view and a cut-down or hidden state, and ends by
 * settling the poles again from the walls that stand.
 */
#include "world/building/Floor.h"

#include "core/GlobalVariables.h"
#include "core/Lists.h"
#include "core/SC.h"
#include "engine/render/Renderer.h"
#include "simulation/storage/StorageManager.h"
#include "world/building/House.h"

namespace sorvane {

void Floor::InsertRoom(const RoomPtr& room) {
  listOfRooms.push_back(room);
  dicOfRooms.Add(room->id, room);
  // Room::Unlock merges into mainRoom, so GlobalVariables::house has to point at the house before
  // its storeys are gathered.
  if (room->name == "Room_1") GlobalVariables::house->mainRoom = room;
}

void Floor::InsertOuterWall(const WallPtr& wall) {
  listOfOuterWalls.push_back(wall);
  dicOfOuterWalls.Add(wall->id, wall);
}

void Floor::InsertPole(const WallCellPtr& pole) {
  listOfPoles.push_back(pole);
  dicOfPoles.Add(pole->id, pole);
}

void Floor::InsertElement(const ElementPtr& el) {
  listOfElements.push_back(el);
  dicOfElements.Add(el->id, el);
  if (el->storageShelf && el->purchased) SC::storageManager->AddStorageShelf(el);
  if (el->cashRegister) SC::storageManager->AddCashRegister(el);
  if (el->rackForDresses) SC::storageManager->AddRack(el);
}

void Floor::InsertWallElement(const ElementPtr& wallElement) {
  listOfWallElements.push_back(wallElement);
  dicOfWallElements.Add(wallElement->id, wallElement);
}

// An unknown id is ignored, so a repeated call has no effect. Whatever stands on the element goes
// first through this same method, so a stack comes down from the top.
void Floor::RemoveElement(int elId) {
  const ElementPtr el = dicOfElements.Get(elId);
  if (!el) return;
  if (el->refToUpperElement) RemoveElement(el->refToUpperElement->id);
  el->TakeOffHolder();
  dicOfElements.Remove(elId);
  std::erase(listOfElements, el);
  el->refToModel->Destroy();
}

void Floor::RemoveWallElement(int elId) {
  const ElementPtr el = dicOfWallElements.Get(elId);
  if (!el) return;
  dicOfWallElements.Remove(elId);
  std::erase(listOfWallElements, el);
  el->refToModel->Destroy();
}

ElementPtr Floor::ReturnCreatedElement(const ElementObject& el) const {
  return FirstWhere(listOfElements, [&](const ElementPtr& placed) {
    return placed->XML_ID == el.XML_ID && placed->category == el.category;
  });
}

ElementPtr Floor::RecordOf(const ElementObject& el) const {
  return (el.isHouseElement ? dicOfElements : dicOfWallElements).Get(el.id);
}

MaterialPtr Floor::GridMaterial() const { return grid->Get<Renderer>()->FirstMaterial(); }

void Floor::ResetGrid() const {
  for (const char* line : {"_HorisontalLine", "_VerticalLine"}) GridMaterial()->SetTextureOffset(line, {-1, 0});
}

void Floor::Show(bool show) {
  showed = show;
  // An upper storey's floor would lie like a lid on the one below.
  refToModel->SetActive(show || currentLevel == 0);
  for (const WallPtr& wall : listOfOuterWalls) {
    if (show || currentLevel <= 0) {
      wall->ShowHideWithPoles(show);
    } else {
      wall->Show(false);
    }
  }
  // Neighbouring walls can share a pole, and the loop above leaves it as the last of them set it.
  // This pass decides from the finished showWall flags, so it must come after the loop.
  RaisePolesOfStandingWalls();
  for (const ElementPtr& element : listOfWallElements) element->refToModel->SetActive(show);
  for (const ElementPtr& element : listOfElements) element->refToModel->SetActive(show);
}

void Floor::RaisePolesOfStandingWalls() const {
  std::vector<WallCellPtr> standing;
  for (const WallPtr& wall : listOfOuterWalls) {
    if (wall->IsPresent() && wall->showWall) std::ranges::copy(wall->Poles(), std::back_inserter(standing));
  }
  for (const WallCellPtr& pole : listOfPoles) pole->ShowFullHeight(Holds(standing, pole));
}

}  // namespace sorvane
