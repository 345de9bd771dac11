/*
 * Builds the running shop from values that `SavedShop::Read` has already checked.
 * `ParseHouseDesign` finishes reading before the loader starts, so a refused save leaves the
 * building untouched. `Load` dresses and places the girl, fills the storeys, then restores
 * unlocked paints, designs and orders. Catalogue lookups go through `Template`, `Clothes` and
 * `Paint`, which report a lost entry so that the rest can still load. The ids given out by
 * `Template` decide where the counter for later elements goes on.
 */
#include "core/saves/ShopLoader.h"

#include <fmt/format.h>

#include "core/CategoryNames.h"
#include "core/GlobalVariables.h"
#include "core/Lists.h"
#include "core/Parser.h"
#include "core/SC.h"
#include "engine/base/Log.h"
#include "interface/menus/MenuManager.h"
#include "simulation/people/HumanManager.h"
#include "simulation/racks/RackManager.h"
#include "simulation/storage/StorageManager.h"
#include "world/MaterialManager.h"
#include "world/building/House.h"
#include "world/editor/EditElementManager.h"

namespace sorvane {
namespace {

using GlobalVariables::house;

/// What the writer puts for a room that was never painted.
constexpr int noPaint = 0;

/// Floor elements keep their ids from save to save, while they leave the counter room for a billion more.
constexpr int highestKeptId = 1'000'000'000;

// Shared by floor and wall elements, and called before `Commit` and before any search for wall
// cells, as those depend on where the element stands.
void Place(ElementObject& element, const SavedShop::Element& saved) {
  element.ShowMarker(false);
  element.SetCurrentPosition(saved.position);
  element.SetCurrentRotation(saved.rotation);
  element.TurnModel();
  element.correctPostionOrRotation = true;
}

// Finds the carried elements among those already in the storey, which is why the writer puts
// holders last. One that is unknown, or that the holder cannot carry, stays where its own entry
// placed it.
void PutLoadOn(const ElementPtr& holder, const std::vector<int>& carriedIds, const Floor& storey) {
  for (const int id : carriedIds) {
    const ElementPtr load = storey.dicOfElements.Get(id);
    if (!load || !holder->CanCarry(*load)) continue;
    load->PutOn(holder);
    // The load was committed once when it was loaded itself; this second time follows its move
    // onto the holder.
    load->Commit();
  }
}

}  // namespace

void Parser::ParseHouseDesign() {
  PlayerFile file = PlayerFile::Shop();
  SavedShop shop;
  file.Read([&](const XmlElement& root) {
    shop = SavedShop::Read(root);
    const std::string& ground = house->listOfFloors.front()->refToModel->name;
    // Checked inside the reader, so that a save without the ground floor's main room is refused
    // like a damaged one and an older save gets its turn.
    if (!std::ranges::any_of(shop.storeys, [&](const auto& saved) { return saved.name == ground && saved.mainRoom; })) {
      root.Fail("the main room of " + ground + " is missing");
    }
  });
  ShopLoader(shop, file).Load();
}

void ShopLoader::Load() {
  // Settled before the first element is built, because one high id in any storey renumbers the
  // floor elements of all of them. An id of exactly 1'000'000'000 is still kept.
  for (const SavedShop::Storey& storey : shop.storeys) {
    renumbering = renumbering || std::ranges::any_of(storey.elements, [](const SavedShop::Element& element) {
                    return element.id > highestKeptId;
                  });
  }
  if (renumbering) Log::Info("The shop's elements are numbered anew, as their ids came near the end of the counter");
  house->savedHouse = shop.saved;
  LoadGirl();

  for (const SavedShop::Storey& storey : shop.storeys) LoadStorey(storey);
  for (const FloorPtr& storey : house->listOfFloors) {
    // Loading a main room activates its floor, so an inactive one was not loaded: its storey is
    // absent from the save, or was saved without a main room. It gets the default values, with no
    // further rooms unlocked.
    const bool newSinceTheSave = !storey->listOfRooms.front()->refToFloorOfRoom->ActiveSelf();
    if (newSinceTheSave) LoadMainRoom({}, *storey);
  }
  // `LoadStorey` leaves this at the last storey it filled.
  house->currentFloor = 0;
  // New elements are numbered after the highest id in use: with 42 as the highest, the next is 43.
  // In a shop without elements `largestId` is still -1, and counting starts at 0.
  GlobalVariables::idForInitialize = largestId + 1;

  house->unlockedFloorMaterials = shop.floorMaterials;
  house->unlockedWallMaterials = shop.wallMaterials;
  SC::storageManager->numOfUnlockedSlots = shop.numOfUnlockedSlots;
  for (const SavedShop::Design& design : shop.designs) LoadDesign(design);
  for (const SavedShop::Order& order : shop.orders) LoadOrder(order);
  SC::storageManager->TakeInKeptAside();
}

void ShopLoader::LoadGirl() {
  for (const SavedShop::Kind& kind : shop.girlClothes) {
    if (const ClothesOrderPtr order = Clothes(kind)) SC::humanManager->TryClothes(order);
  }
  SC::humanManager->SetPosition(shop.girlPosition);
  SC::humanManager->SetRotation(shop.girlRotation);
}

void ShopLoader::LoadStorey(const SavedShop::Storey& saved) {
  const FloorPtr storey =
      FirstWhere(house->listOfFloors, [&](const FloorPtr& floor) { return floor->refToModel->name == saved.name; });
  if (!storey) return file.ReportSkipped("the storey " + saved.name);

  house->currentFloor = storey->currentLevel;
  if (saved.mainRoom) LoadMainRoom(*saved.mainRoom, *storey);
  for (const SavedShop::Element& element : saved.elements) LoadFloorElement(element, *storey);
  for (const SavedShop::Element& element : saved.wallElements) LoadWallElement(element, *storey);
}

void ShopLoader::LoadMainRoom(const SavedShop::MainRoom& saved, Floor& storey) {
  Room& room = *storey.listOfRooms.front();
  for (const WallPtr& wall : room.listOuterWalls) wall->SetPresent(true);
  // The first room is the main room and is not for sale, and storeys above or below level 0 sell
  // none. With four rooms on level 0, three are for sale; a save with five unlocked reports "room
  // 6" and unlocks indices 1 to 3.
  const int roomsForSale = storey.currentLevel == 0 ? static_cast<int>(storey.listOfRooms.size()) - 1 : 0;
  if (saved.roomsUnlocked > roomsForSale) file.ReportSkipped(fmt::format("room {}", saved.roomsUnlocked + 1));
  for (int index = 1; index <= std::min(saved.roomsUnlocked, roomsForSale); ++index)
    storey.listOfRooms[index]->Unlock();

  room.refToFloorOfRoom->SetActive(true);
  // All storeys share the main room's materials, and only it can be painted.
  if (&room == house->mainRoom.get()) LoadPaints(saved, room);
}

void ShopLoader::LoadPaints(const SavedShop::MainRoom& saved, Room& room) {
  // The whole floor goes first, since the save lists just the tiles that differ from it; painting
  // it later would cover them.
  room.PaintWholeFloor(Paint(saved.floorMat, GlobalVariables::listOfFloorMaterials), saved.floorRotation);
  for (const SavedShop::Tile& painted : saved.tiles) {
    const FloorCellPtr tile = room.ReturnFlootCell(painted.id);
    // A tile id that the room does not have is passed over without a report. A tile with a lost
    // paint is reported and keeps the paint of the whole floor.
    if (!tile) continue;
    if (GlobalVariables::dicOfFloorMaterials.Contains(painted.matId)) {
      room.SetMaterialOnFloorCell(painted.id, painted.matId);
      tile->SetCellRotation(painted.rotation);
    } else {
      file.ReportSkipped(fmt::format("the paint {}", painted.matId));
    }
  }

  room.SetWallMaterial(Paint(saved.wallMat, GlobalVariables::listOfWallMaterials));
  // Reads the room's current wall paint, so it has to follow `SetWallMaterial`.
  MaterialManager::SetHouseMaterial(room.innerMaterial, GlobalVariables::dicOfWallMaterials.Get(room.currentWallMat));
}

void ShopLoader::LoadFloorElement(const SavedShop::Element& saved, Floor& storey) {
  const ElementPtr kind = Template(saved, true);
  if (!kind) return;
  const ElementPtr element = house->InstantiateElement(*kind);
  Place(*element, saved);
  if (element->stickyElement) {
    // Needs the final position from `Place`, and comes before the element is fitted against the
    // wall.
    element->onStickyWallCells = element->ReturnWallCellsWhereIsElement(false);
    element->FitAgainstWall();
  }
  element->Commit();
  element->DisablePositionForHumans();
  element->yPosForUpperElement = saved.yModelOffset;
  element->amountOfCash = saved.cash;
  std::vector<int> carriedIds = saved.carriedIds;
  if (renumbering) {
    // A carried element already has its new id, because it was read before its holder. One that
    // was left out gets -1, an id that no element is given.
    for (int& id : carriedIds) id = newIds.contains(id) ? newIds.at(id) : -1;
  }
  PutLoadOn(element, carriedIds, storey);

  if (saved.clothes && element->refToRackManager) {
    const ClothesOrderPtr order = Clothes(*saved.clothes);
    if (order) element->refToRackManager->SetOrderToRack(order, saved.numOfClothes);
  }
  element->UpdateInspector();
  storey.InsertElement(element);
  SC::editElementManager->StartBuild(element, true);
}

void ShopLoader::LoadWallElement(const SavedShop::Element& saved, Floor& storey) {
  const ElementPtr kind = Template(saved, false);
  if (!kind) return;
  const ElementPtr element = house->InstantiateWallElement(*kind);
  Place(*element, saved);
  element->OccupyWallCells(element->FreeWallCellsBehind());
  element->Commit();
  if (element->category == CategoryNames::fashionWindows) SC::storageManager->AddShowWindows(element);
  element->UpdateInspector();
  storey.InsertWallElement(element);
  SC::editElementManager->StartBuild(element, true);
}

// Sets the state on the record that `Clothes` returns, not on a copy. With a start date, exactly
// one of `learned` and `learning` becomes true; without one, both stay as they were.
void ShopLoader::LoadDesign(const SavedShop::Design& saved) {
  const ClothesOrderPtr order = Clothes(saved.kind);
  if (!order) return;
  order->usedByHuman = saved.usedByHuman;
  if (saved.started) {
    order->startLearning = *saved.started;
    order->learned = HasEnded(order->startLearning, order->timeForLearning, Message::designFinished, *order);
    order->learning = !order->learned;
    SC::storageManager->UpdateParsedOrders(order);
  }
  SC::storageManager->AddLearningClothes(order, false);
}

void ShopLoader::LoadOrder(const SavedShop::Order& saved) {
  const ClothesOrderPtr kind = Clothes(saved.kind);
  if (!kind) return;
  // Several orders can be for the same clothes, so each gets a copy with its own slot and times.
  const ClothesOrderPtr order = kind->Copy();
  order->slotId = saved.slotId;
  order->ordered = saved.ordered.has_value();
  if (saved.ordered) {
    order->orderedTime = *saved.ordered;
    order->arrived = HasEnded(order->orderedTime, order->numOfSecToFinishOrder, Message::deliveryIsHere, *order);
  }
  Log::Info(fmt::format("PARSED {}", order->id));
  SC::storageManager->AddLoadedOrder(order);
}

// A wait that began at 10:00 and takes 3600 seconds ends at 11:00, and at that very moment still
// counts as running. Loaded at 12:00, a shop saved at 10:30 raises the alert, while one saved at
// 11:30 does not, as the wait was over before the save.
bool ShopLoader::HasEnded(Moment start, int seconds, int message, const ClothesOrder& order) const {
  const Moment end = start + std::chrono::seconds(seconds);
  if (Clock::Now() <= end) return false;
  if (shop.saved < end) SC::menuManager->ShowAlertWithMessageAndComment(message, order.nameOfOrder);
  return true;
}

ElementPtr ShopLoader::Template(const SavedShop::Element& saved, bool onFloor) {
  const ElementPtr kind = GlobalVariables::FindElement(saved.kind.category, saved.kind.xmlId);
  // A kind that belongs on the other surface, such as a wall element listed among the floor
  // elements, is treated like a lost one.
  if (!kind || kind->isHouseElement != onFloor) {
    file.ReportSkipped(fmt::format("the element {} of {}", saved.kind.xmlId, saved.kind.category));
    return nullptr;
  }
  const ElementPtr copy = kind->Copy();
  ++elementsRead;
  // Wall elements have no id in the save and get the running number of elements read, on floors
  // and walls together.
  copy->id = onFloor ? saved.id : elementsRead;
  if (onFloor && renumbering) {
    // Counts from 1 in reading order: saved ids 5 and 1'000'000'001 become 1 and 2. This relies on
    // unique saved ids, as a repeated one would not make the map grow.
    const int next = static_cast<int>(newIds.size()) + 1;
    copy->id = newIds[saved.id] = next;
  }
  copy->purchased = true;
  copy->createdAt = saved.createdAt.value_or(kind->createdAt);
  largestId = std::max(largestId, copy->id);
  return copy;
}

ClothesOrderPtr ShopLoader::Clothes(const SavedShop::Kind& kind) {
  ClothesOrderPtr order = GlobalVariables::FindOrder(kind.category, kind.xmlId);
  if (!order) file.ReportSkipped(fmt::format("the clothes {} of {}", kind.xmlId, kind.category));
  return order;
}

// With a list that starts with paint 3, a lost paint 7 is reported and becomes 3, while 0 becomes
// 3 silently, since it just means that nothing was painted.
int ShopLoader::Paint(int id, const std::vector<HouseMaterialPtr>& paints) {
  if (std::ranges::count(paints, id, &HouseMaterial::XML_ID) > 0) return id;
  if (id != noPaint) file.ReportSkipped(fmt::format("the paint {}", id));
  return paints.empty() ? Room::noMaterial : paints.front()->XML_ID;
}

}  // namespace sorvane
