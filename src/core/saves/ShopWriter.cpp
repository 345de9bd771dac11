// Turns the running shop into its document. Only what the player has settled on is written.

#include "core/GlobalVariables.h"
#include "core/SC.h"
#include "core/SaveManager.h"
#include "simulation/people/HumanManager.h"
#include "simulation/racks/RackManager.h"
#include "simulation/storage/StorageManager.h"
#include "world/MaterialManager.h"
#include "world/building/House.h"

namespace sorvane {
namespace {

using GlobalVariables::house;

// The counterpart of `noPaint` in the loader, which answers 0 with the first paint of the list.
int PaintOrZero(int id) { return id == Room::noMaterial ? 0 : id; }

void AddIds(XmlElement& parent, const char* name, const std::vector<int>& ids) {
  for (const int id : ids) parent.Add(name).text = std::to_string(id);
}

// Takes the settled position, not one being tried out, and rounds it to whole numbers: 12.6 is
// saved as 13. The new element is returned so that the caller can add to it.
XmlElement& AddPosition(XmlElement& xml, const ElementObject& el) {
  const Vec3& at = el.GetCorrectPosition();
  return xml.Add("Position").Set("x", RoundToInt(at.x)).Set("y", RoundToInt(at.y)).Set("z", RoundToInt(at.z));
}

XmlElement GirlXml() {
  const HumanManager& girl = *SC::humanManager;
  XmlElement xml("Human");
  xml.Set("RotY", girl.GetHumanRotation());
  const Vec3 at = girl.GetHumanPosition();
  // The girl's axes are written in capitals and unrounded, unlike those of elements;
  // `SavedShop::Read` expects exactly these names.
  xml.Add("Position").Set("X", at.x).Set("Y", at.y).Set("Z", at.z);
  XmlElement& clothes = xml.Add("Clothes");
  for (const ClothesOrderPtr& worn : girl.listOfUsedClothes) {
    clothes.Add("Cloth").Set("xmlId", worn->XML_ID).Set("category", worn->category);
  }
  return xml;
}

XmlElement StorageXml() {
  const StorageManager& storage = *SC::storageManager;
  XmlElement xml("Storage");
  xml.Set("numOfUnlockedSlots", storage.numOfUnlockedSlots);
  XmlElement& designs = xml.Add("Learning");
  for (const ClothesOrderPtr& design : storage.listOfLearningClothesInStorage) {
    // The flag picks the attributes: true for a design with its learning time, false for an order
    // with its slot and time.
    designs.Add(SaveManager::ParseOrder(*design, true));
  }
  XmlElement& orders = xml.Add("Ordered");
  for (const ClothesOrderPtr& order : storage.OrdersToSave()) orders.Add(SaveManager::ParseOrder(*order, false));
  return xml;
}

XmlElement StoreyXml(const Floor& storey) {
  XmlElement xml("Floor");
  xml.Set("name", storey.refToModel->name);
  XmlElement& room = xml.Add("MainRoom");
  SaveManager::ParseRoom(room, *storey.listOfRooms.front());
  // Belongs to the storey, not to the room, so `ParseRoom` does not write it. It comes back as
  // `roomsUnlocked`.
  room.Set("currentUpgradeOfRoom", storey.currentUpgradeOfRoom);

  // Holders come last, so that what they carry is there when they are read.
  XmlElement& elements = xml.Add("HouseElements");
  for (const bool holders : {false, true}) {
    for (const ElementPtr& el : storey.listOfElements) {
      // An element that is placed but not yet purchased is left out of both passes.
      if (el->purchased && el->IsHolder() == holders) elements.Add(SaveManager::ParseHouseElement(*el));
    }
  }
  XmlElement& wallElements = xml.Add("WallElements");
  for (const ElementPtr& el : storey.listOfWallElements) {
    if (el->purchased) wallElements.Add(SaveManager::ParseWallElement(*el));
  }
  return xml;
}

}  // namespace

XmlElement SaveManager::HouseDocument() {
  XmlElement root("House");
  // More than a note: on loading, `HasEnded` compares this moment with the end of each wait to
  // decide whether the player still has to be told.
  root.Set("saved", Clock::Format(Clock::Now()));
  root.Add(GirlXml());
  root.Add(StorageXml());
  XmlElement& materials = root.Add("UnlockedMaterials");
  AddIds(materials.Add("Floor"), "id", house->unlockedFloorMaterials);
  AddIds(materials.Add("Wall"), "id", house->unlockedWallMaterials);
  for (const FloorPtr& storey : house->listOfFloors) root.Add(StoreyXml(*storey));
  return root;
}

XmlElement SaveManager::ParseOrder(const ClothesOrder& order, bool learning) {
  XmlElement xml("OrderedCloth");
  xml.Set("xmlID", order.XML_ID).Set("category", order.category);
  if (learning) {
    // The attribute is spelled as the reader spells it. Changed here alone, the date would read as
    // missing, and the design would load without its learning state.
    xml.Set("usedByHuman", order.usedByHuman).Set("stardedLearning", Clock::Format(order.startLearning));
  } else {
    // An empty date marks an order that was not placed; `OptionalDate` turns it into no date, and
    // the loader then sets `ordered` to false.
    xml.Set("slotId", order.slotId).Set("ordered", order.ordered ? Clock::Format(order.orderedTime) : "");
  }
  return xml;
}

void SaveManager::ParseRoom(XmlElement& xmlRoom, const Room& r) {
  // The floor's paint and angle are the base against which the single tiles are compared below.
  const int floorMat = SC::materialManager->KeptFloorMaterial(r);
  xmlRoom.Set("startFloorMat", PaintOrZero(floorMat)).Set("startFloorMatRotation", r.startFloorMatRotation);
  xmlRoom.Set("wallMaterial", PaintOrZero(SC::materialManager->KeptWallMaterial(r)));

  XmlElement& cells = xmlRoom.Add("FloorCells");
  // An unpainted floor has nothing to differ from, so "FloorCells" stays empty. The wall paint is
  // already written by then.
  if (floorMat == Room::noMaterial) return;
  for (const FloorCellPtr& tile : r.listOfFloorCellsForRoom) {
    // The selected tile may show a paint that the player is still trying out, so its previous
    // paint and angle are saved. If the floor has paint 4 and the tile shows 9 but had 4 at the
    // floor's angle before, no cell is written.
    const bool onTrial = tile == house->currentSelectedFloorCell;
    const int paint = onTrial ? tile->prevMatID : tile->currentMatID;
    const int angle = onTrial ? tile->prevRotation : tile->currentRotation;
    // A tile is listed when its paint or its angle differs. One with the floor's paint turned by a
    // quarter still needs its own cell.
    if (paint != floorMat || angle != r.startFloorMatRotation) {
      cells.Add("Cell").Set("id", tile->id).Set("matID", paint).Set("rot", angle);
    }
  }
}

XmlElement SaveManager::ParseHouseElement(const ElementObject& el) {
  XmlElement xml("Element");
  xml.Set("xmlID", el.XML_ID).Set("id", el.id).Set("category", el.category);
  xml.Set("createdAt", Clock::Format(el.createdAt)).Set("rotation", el.GetCorrectRotation());
  const Ref<RackManager>& rack = el.refToRackManager;
  // The reader accepts no count below 1, so a rack that has an order but no clothes left is
  // written as if it had none.
  if (el.elementForCustomer && rack && rack->currentOrder && rack->countOfClothes > 0) {
    xml.Set("orderId", rack->currentOrder->XML_ID).Set("orderCategory", rack->currentOrder->category);
    xml.Set("numOfClothes", rack->countOfClothes);
  }
  // Written even when the amount is 0, because the reader asks for it on every kind that is a cash
  // register.
  if (el.cashRegister) xml.Set("cashAmount", el.amountOfCash);

  XmlElement& position = AddPosition(xml, el);
  if (el.StandsOnHolders()) position.Set("yModelOffset", RoundToInt(el.yPosForUpperElement));
  // An element being tried out on the holder is not saved itself, so its id must not appear here
  // either. The reader accepts a list, though one id at most is written.
  if (el.refToUpperElement && el.refToUpperElement->purchased) {
    AddIds(xml.Add("IdsOfUpperElements"), "Id", {el.refToUpperElement->id});
  }
  return xml;
}

XmlElement SaveManager::ParseWallElement(const ElementObject& el) {
  XmlElement xml("WallElement");
  // Here "id" is the catalogue number, which floor elements keep in "xmlID". The element's own id
  // is not saved; the loader gives it a new one.
  xml.Set("id", el.XML_ID).Set("category", el.category).Set("rotation", el.GetCorrectRotation());
  xml.Set("createdAt", Clock::Format(el.createdAt));
  AddPosition(xml, el);
  return xml;
}

}  // namespace sorvane
