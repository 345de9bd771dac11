// Reads and writes the kinds of clothing, with the stores that sell them.

#include "core/GlobalVariables.h"
#include "core/Lists.h"
#include "core/Parser.h"
#include "core/ShippedFile.h"
#include "core/XmlFields.h"

namespace sorvane::Parser {
namespace {

using namespace GlobalVariables;
using XmlFields::Amount;
using XmlFields::Duration;
using XmlFields::IntIn;

/// Where the everyday outfits are written.
const std::string mainCategory = "Dresses";

DressPartDesignPtr ParsePart(const XmlElement& xml) {
  return std::make_shared<DressPartDesign>(DressPartDesign{xml.String("typeOfDress"), xml.String("nameOfModel"),
                                                           xml.String("nameOfDiffuseTex"), xml.Float("specular")});
}

// The category's name and type come from the enclosing element and are copied into each order,
// which is what lets TypeOfOrder find the type again when saving. The limits on pieces and price
// keep their product within an int: 1000 pieces at 100,000 make 100,000,000. A store id may be as
// low as noStore, which marks an everyday outfit.
ClothesOrderPtr ParseKind(const XmlElement& xml, const XmlElement& category) {
  auto order = std::make_shared<ClothesOrder>(ClothesOrder{
      .XML_ID = xml.Int("id"),
      .category = category.String("name"),
      .typeOfOrder = category.String("typeOfOrder"),
      .idOfStore = IntIn(xml, "storeId", ClothesOrder::noStore, XmlFields::largest),
      .level = Amount(xml, "lvl"),
      .buyPrice = Amount(xml, "price"),
      .numberOfClothes = IntIn(xml, "numberOfClothes", 0, ClothesOrder::mostPieces),
      .itemSellPrice = IntIn(xml, "sellPrice", 0, ClothesOrder::highestSellPrice),
      .itemSellExp = IntIn(xml, "exp", 0, ClothesOrder::highestSellPrice),
      .numOfSecToFinishOrder = Duration(xml, "time"),
      .timeForLearning = Duration(xml, "lrnTime"),
      .learningPrice = Amount(xml, "lrnPrice"),
  });
  for (const XmlElement* part : xml.Child("Design").Children("Part")) order->desingOfParts.push_back(ParsePart(*part));
  return order;
}

// The category is registered before its orders are read, and stays registered with an empty list
// if all of them are everyday outfits. The dictionary and the list of names are filled together,
// so OrdersOf can look up every name with At.
void AddCategory(const XmlElement& xml) {
  const std::string name = xml.String("name");
  if (!dicOfClothOredersByCategories.Add(name, {})) xml.Fail("the category \"" + name + "\" is there twice");
  namesOfOrderCategoryNames.push_back(name);
  for (const XmlElement* entry : xml.Children("Order")) {
    const ClothesOrderPtr order = ParseKind(*entry, xml);
    // Everyday outfits from all categories share one flat list and are not in the dictionary. Each
    // still carries the name of the category it was read from.
    const bool sold = order->idOfStore != ClothesOrder::noStore;
    (sold ? dicOfClothOredersByCategories.At(name) : listOfStandardClothes).push_back(order);
  }
}

// The counterpart of ParseKind: an attribute renamed in one must be renamed in the other. The
// player's progress and the fields of an ordered copy are not written, as this describes only the
// kind.
XmlElement KindXml(const ClothesOrder& order) {
  XmlElement xml("Order");
  xml.Set("id", order.XML_ID);
  XmlFields::SetIfAny(xml, "nameOfThumb", order.nameOfThumb);
  xml.Set("numberOfClothes", order.numberOfClothes).Set("storeId", order.idOfStore).Set("price", order.buyPrice);
  xml.Set("sellPrice", order.itemSellPrice).Set("exp", order.itemSellExp).Set("lvl", order.level);
  xml.Set("time", order.numOfSecToFinishOrder).Set("lrnTime", order.timeForLearning);
  xml.Set("lrnPrice", order.learningPrice);
  XmlElement& design = xml.Add("Design");
  for (const DressPartDesignPtr& part : order.desingOfParts) {
    XmlElement& entry = design.Add("Part");
    entry.Set("typeOfDress", part->typeOfDress).Set("nameOfModel", part->nameOfModel);
    entry.Set("nameOfDiffuseTex", part->nameOfDiffuseTex).Set("specular", part->specular);
  }
  return xml;
}

/// The racks that the category's clothes suit, as it was read: its orders carry it, the everyday ones too, whose
/// category keeps its name. A category without orders has only its name to give.
std::string TypeOfOrder(const std::string& category) {
  // The everyday list mixes categories, so its first order may belong to another one; comparing
  // the category name keeps that order's type from being taken.
  const auto ofCategory = [&](const ClothesOrderPtr& order) { return order->category == category; };
  if (const auto* orders = dicOfClothOredersByCategories.Find(category)) {
    if (const ClothesOrderPtr first = FirstWhere(*orders, ofCategory)) return first->typeOfOrder;
  }
  if (const ClothesOrderPtr everyday = FirstWhere(listOfStandardClothes, ofCategory)) return everyday->typeOfOrder;
  return category;
}

// Goes through the categories in the order in which they were read, so a store's orders come
// grouped by category. Everyday outfits cannot turn up here, because they are not in the
// dictionary.
std::vector<ClothesOrderPtr> OrdersOf(const Store& store) {
  std::vector<ClothesOrderPtr> orders;
  for (const std::string& category : namesOfOrderCategoryNames) {
    std::ranges::copy_if(dicOfClothOredersByCategories.At(category), std::back_inserter(orders),
                         [&](const ClothesOrderPtr& order) { return order->idOfStore == store.id; });
  }
  return orders;
}

}  // namespace

// All three containers are emptied first. A second reading would otherwise find every category
// name taken and fail, and the everyday outfits would pile up.
void ReadClothOrders(const XmlElement& root) {
  dicOfClothOredersByCategories.Clear();
  namesOfOrderCategoryNames.clear();
  listOfStandardClothes.clear();
  for (const XmlElement* category : root.Children("Category")) AddCategory(*category);
}

// Without it the shop would know none of the dresses that the player has learnt, and its next save would drop them.
void ParseClothOrders(std::string_view nameOfFile) { ShippedFile::Read(nameOfFile, ReadClothOrders); }

bool SaveClothOrders() {
  // Works on a copy, so that the everyday outfits added below do not enter the live dictionary,
  // where they would count as sold by a store. The orders themselves are shared pointers and are
  // not duplicated.
  auto categories = dicOfClothOredersByCategories;
  if (!listOfStandardClothes.empty()) {
    // The outfits keep their store id of -1 in the file, by which AddCategory sorts them out of
    // the category again.
    std::ranges::copy(listOfStandardClothes, std::back_inserter(categories[mainCategory]));
  }
  XmlElement root("Orders");
  for (const auto& [name, orders] : categories) {
    XmlElement& category = root.Add("Category").Set("name", name).Set("typeOfOrder", TypeOfOrder(name));
    for (const ClothesOrderPtr& order : orders) category.Add(KindXml(*order));
  }
  return Files::Write(GetDataPath(false) / "XML" / "ClothOrders.xml", root.ToDocument());
}

// The clothing must have been read before this: OrdersOf picks each store's orders from the
// categories loaded at that moment, so with none loaded each store gets an empty list. The orders
// are shared with the categories, not copied.
void ParseStores(std::string_view nameOfFile) {
  listOfStores.clear();
  dicOfClothOredersByStores.Clear();
  ShippedFile::Read(nameOfFile, [](const XmlElement& root) {
    for (const XmlElement* xml : root.Child("Stores").Children("Store")) {
      const auto store = std::make_shared<Store>(Store{xml->String("name"), xml->Int("id"), xml->String("thumbName")});
      if (!dicOfClothOredersByStores.Add(store->nameOfStore, OrdersOf(*store))) xml->Fail("its name is there twice");
      listOfStores.push_back(store);
    }
  });
}

// The resource is optional; without it the map is simply left empty. The five groups go into a
// single map, so a model's name must be unique across all of them, not just within its own group.
void ParseDressPartsNormalMaps(std::string_view nameOfFile) {
  dressPartsNormalMaps.Clear();
  ShippedFile::ReadIfPresent(nameOfFile, [](const XmlElement& root) {
    for (const char* group : {"dressTops", "dressBottoms", "dressBelts", "dressLeftSleeves", "dressRightSleeves"}) {
      for (const XmlElement* model : root.Child(group).Children("model")) {
        if (!dressPartsNormalMaps.Add(model->String("name"), model->String("NormalMap"))) {
          model->Fail("its name is there twice");
        }
      }
    }
  });
}

}  // namespace sorvane::Parser
