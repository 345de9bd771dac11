/*
 * Turns a shop's document into plain values without changing the running game; the catalogue is
 * consulted just to learn which extra fields a floor element has. Small readers handle one XML
 * element apiece, `Each` collects them into lists, and `SavedShop::Read` puts the results
 * together. An error thrown at any depth abandons the whole shop. Checks that span several storeys
 * come last, once the lists are complete.
 */
#include "core/saves/SavedShop.h"

#include <set>

#include "core/GlobalVariables.h"
#include "core/XmlFields.h"
#include "world/elements/ElementObject.h"

namespace sorvane {
namespace {

using XmlFields::Amount;
using XmlFields::IntIn;
using XmlFields::QuarterTurns;

constexpr float farthest = 10'000;
constexpr int mostSlots = 1000;

/// What `read` makes of each child of that name; nothing without the parent.
template <class Read>
auto Each(const XmlElement* parent, std::string_view name, Read read) {
  // `decltype` does not evaluate its operand, so naming `*parent` is harmless even when the parent
  // is null.
  std::vector<decltype(read(*parent))> all;
  if (!parent) return all;
  for (const XmlElement* child : parent->Children(name)) all.push_back(read(*child));
  return all;
}

float Coordinate(const XmlElement& xml, std::string_view axis) {
  return XmlFields::FloatIn(xml, axis, -farthest, farthest);
}

// A missing attribute and an empty one both mean "no date"; the writer puts an empty text for an
// order that was not placed. Other text must be a proper date.
std::optional<Moment> OptionalDate(const XmlElement& xml, std::string_view attribute) {
  if (xml.Optional(attribute).value_or("").empty()) return std::nullopt;
  return XmlFields::Date(xml, attribute);
}

SavedShop::Kind ReadKind(const XmlElement& xml, std::string_view idAttribute) {
  return {xml.String("category"), xml.Int(idAttribute)};
}

SavedShop::Design ReadDesign(const XmlElement& xml) {
  // The values go to the fields of `Design` by position, so a change of the field order in the
  // struct must be repeated here; the same holds for the other readers that return a bare list.
  return {ReadKind(xml, "xmlID"), xml.Bool("usedByHuman"), OptionalDate(xml, "stardedLearning")};
}

SavedShop::Order ReadOrder(const XmlElement& xml) {
  return {ReadKind(xml, "xmlID"), IntIn(xml, "slotId", 0, mostSlots), OptionalDate(xml, "ordered")};
}

SavedShop::Tile ReadTile(const XmlElement& xml) { return {xml.Int("id"), xml.Int("matID"), QuarterTurns(xml, "rot")}; }

SavedShop::MainRoom ReadMainRoom(const XmlElement& xml) {
  // Paint ids are taken as they are. Whether they still exist is for `ShopLoader` to find out,
  // which can replace a lost paint instead of refusing the save.
  return {xml.Int("startFloorMat"), QuarterTurns(xml, "startFloorMatRotation"), xml.Int("wallMaterial"),
          Amount(xml, "currentUpgradeOfRoom"), Each(xml.Find("FloorCells"), "Cell", ReadTile)};
}

// The catalogue number stands in "xmlID" for floor elements but in "id" for wall elements, hence
// the parameter. For floor elements "id" is the element's own identity.
SavedShop::Element ReadPlacement(const XmlElement& xml, std::string_view idAttribute) {
  const XmlElement& at = xml.Child("Position");
  return {ReadKind(xml, idAttribute),
          {Coordinate(at, "x"), Coordinate(at, "y"), Coordinate(at, "z")},
          QuarterTurns(xml, "rotation"),
          OptionalDate(xml, "createdAt")};
}

SavedShop::Element ReadFloorElement(const XmlElement& xml) {
  SavedShop::Element element = ReadPlacement(xml, "xmlID");
  // Whatever the game's counter reached; the loader gives new ids to a shop whose ids came near its end.
  element.id = IntIn(xml, "id", 0, std::numeric_limits<int>::max());
  element.carriedIds = Each(xml.Find("IdsOfUpperElements"), "Id", XmlFields::IntText);
  // The presence of `orderId` announces clothes on a rack. The writer leaves out all three
  // attributes for an empty rack, so the count starts at 1.
  if (xml.Has("orderId")) {
    element.clothes = {xml.String("orderCategory"), xml.Int("orderId")};
    element.numOfClothes = IntIn(xml, "numOfClothes", 1, std::numeric_limits<int>::max());
  }
  // An element whose kind has left the catalogue keeps the defaults for cash and offset; the
  // loader reports it and leaves it out.
  if (const ElementPtr kind = GlobalVariables::FindElement(element.kind.category, element.kind.xmlId)) {
    if (kind->cashRegister) element.cash = IntIn(xml, "cashAmount", 0, std::numeric_limits<int>::max());
    if (kind->StandsOnHolders()) element.yModelOffset = Coordinate(xml.Child("Position"), "yModelOffset");
  }
  return element;
}

SavedShop::Storey ReadStorey(const XmlElement& xml) {
  SavedShop::Storey storey{.name = xml.String("name")};
  if (const XmlElement* room = xml.Find("MainRoom")) storey.mainRoom = ReadMainRoom(*room);
  storey.elements = Each(xml.Find("HouseElements"), "Element", ReadFloorElement);
  storey.wallElements =
      Each(xml.Find("WallElements"), "WallElement", [](const XmlElement& entry) { return ReadPlacement(entry, "id"); });
  return storey;
}

// Storeys are later found by name, and floor ids serve as keys for carried elements and for
// renumbering, so both must be unique. Ids are compared across storeys: 7 on two different storeys
// is refused as well. Wall elements have no saved id and take no part.
void CheckIdentities(const SavedShop& shop, const XmlElement& root) {
  if (shop.storeys.empty()) root.Fail("there is no storey");
  std::set<std::string> names;
  std::set<int> ids;
  for (const SavedShop::Storey& storey : shop.storeys) {
    if (!names.insert(storey.name).second) root.Fail("a storey is there twice");
    for (const SavedShop::Element& element : storey.elements) {
      if (!ids.insert(element.id).second) root.Fail("two elements have the same id");
    }
  }
}

}  // namespace

SavedShop SavedShop::Read(const XmlElement& root) {
  const XmlElement& girl = root.Child("Human");
  const XmlElement& at = girl.Child("Position");
  const XmlElement& storage = root.Child("Storage");
  const XmlElement& materials = root.Child("UnlockedMaterials");
  SavedShop shop{
      .saved = XmlFields::Date(root, "saved"),
      .girlPosition = {Coordinate(at, "X"), Coordinate(at, "Y"), Coordinate(at, "Z")},
      .girlRotation = XmlFields::FloatIn(girl, "RotY", -360, 360),
      .girlClothes =
          Each(&girl.Child("Clothes"), "Cloth", [](const XmlElement& xml) { return ReadKind(xml, "xmlId"); }),
      .numOfUnlockedSlots = storage.Has("numOfUnlockedSlots") ? IntIn(storage, "numOfUnlockedSlots", 0, mostSlots) : 0,
      .designs = Each(&storage.Child("Learning"), "OrderedCloth", ReadDesign),
      .orders = Each(storage.Find("Ordered"), "OrderedCloth", ReadOrder),
      .floorMaterials = Each(&materials.Child("Floor"), "id", XmlFields::IntText),
      .wallMaterials = Each(&materials.Child("Wall"), "id", XmlFields::IntText),
      .storeys = Each(&root, "Floor", ReadStorey),
  };
  CheckIdentities(shop, root);
  return shop;
}

}  // namespace sorvane
