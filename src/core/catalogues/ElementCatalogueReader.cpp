// Reads what the player can build and paint with.

#include <fmt/format.h>

#include "core/GlobalVariables.h"
#include "core/Lists.h"
#include "core/Parser.h"
#include "core/ShippedFile.h"
#include "core/XmlFields.h"
#include "core/catalogues/Paints.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "simulation/racks/RackManager.h"
#include "world/elements/ElementObject.h"
#include "world/elements/ElementObjectInspector.h"

namespace sorvane::Parser {
namespace {

using namespace GlobalVariables;
using XmlFields::Amount;
using XmlFields::Duration;

// The sort is stable, so entries with the same unlock level keep their order from the file: levels
// 3, 1, 3 become 1, 3, 3 with the two threes as they stood.
template <class Entry>
void SortByUnlockLevel(std::vector<std::shared_ptr<Entry>>& entries) {
  std::ranges::stable_sort(entries, {}, &Entry::unlockAfterLvl);
}

/// A record with the geometry and kind of the entry's template model.
ElementPtr FromTemplate(std::string_view group, const std::string& category, const XmlElement& xml) {
  // The node is found by its path in the scene, so the category and name in the file must match
  // the names of the nodes exactly. The group tells floor elements from wall elements.
  const std::string path = fmt::format("3DScene/ObjectsPool/{}/{}/{}", group, category, xml.String("name"));
  const Ref<Node> model = Scene::Find(path);
  const auto inspector = model ? model->Get<ElementObjectInspector>() : nullptr;
  if (!inspector) xml.Fail("there is no model " + path);
  model->SetActive(true);
  inspector->Initialize();
  // Callers fill the catalogue's values into this copy, not into the template's own record, so it
  // must be taken after Initialize and before anything is set.
  return inspector->element->Copy();
}

ElementObjectMaterialPtr ParseSlot(const XmlElement& xml) {
  return std::make_shared<ElementObjectMaterial>(ElementObjectMaterial{
      .nameOfShader = xml.String("shader"),
      .nameOfMainTex = xml.String("mainTex"),
      .color = XmlFields::ReadColor(xml),
      .specular = xml.Float("spec"),
      .mainTileX = xml.Float("mainTileX"),
      .mainTileY = xml.Float("mainTileY"),
  });
}

// The part that floor and wall elements have in common. The wait is left to the callers, since
// they read it by different rules. Material slots are appended in the order of the file.
void ReadCatalogueValues(ElementObject& element, const std::string& category, const XmlElement& xml) {
  element.category = category;
  element.XML_ID = xml.Int("id");
  element.unlockAfterLvl = Amount(xml, "unlockOnLvl");
  element.price = Amount(xml, "price");
  element.exp = Amount(xml, "exp");
  element.numOfSecForCreation = Duration(xml, "secForCreation");
  for (const XmlElement* slot : xml.Children("Material")) element.listOfMaterials.push_back(ParseSlot(*slot));
}

// One list of names serves element, wall and paint categories alike, so a name may be used once
// among all three kinds. It is recorded at once, before the category's entries are read.
std::string NewCategory(const XmlElement& xml) {
  std::string category = xml.String("category");
  if (Holds(namesOfAllCategories, category)) xml.Fail("the category \"" + category + "\" is there twice");
  namesOfAllCategories.push_back(category);
  return category;
}

// The list and the lookup by id share the same records. An id that occurs twice is logged and
// loading goes on: both elements stay in the list, but the lookup takes only one. As the list is
// already sorted, that is the one with the lower unlock level: with id 7 at levels 5 and 2, the
// one of level 2.
void AddFloorCategory(const XmlElement& xml) {
  const std::string category = NewCategory(xml);
  dicOfListOfHouseElements.Add(category, ParseElementCategory(xml));
  OrderedMap<int, ElementPtr>& byId = dicOfDicOfHouseElements[category];
  for (const ElementPtr& element : dicOfListOfHouseElements.At(category)) {
    if (byId.Add(element->XML_ID, element)) continue;
    Log::Info(
        fmt::format("---------------------------------------------------Problematican kljuc je: {}", element->XML_ID));
    Log::Error(fmt::format("The category \"{}\" has the id {} twice", category, element->XML_ID));
  }
}

// Unlike with floor elements, an id that occurs twice stops the loading here. The list keeps the
// order of the file, as ParseWallElementCategory does not sort.
void AddWallCategory(const XmlElement& xml) {
  const std::string category = NewCategory(xml);
  dicOfListOfHouseElements.Add(category, ParseWallElementCategory(xml));
  OrderedMap<int, ElementPtr>& byId = dicOfDicOfHouseElements[category];
  for (const ElementPtr& element : dicOfListOfHouseElements.At(category)) {
    if (!byId.Add(element->XML_ID, element)) xml.Fail(fmt::format("the id {} is there twice", element->XML_ID));
  }
}

// The category picks the containers through Paints, so any group not named as the walls' goes to
// the floor paints and shares their ids. ParseMaterial does not know the category, so it is set
// here. Sorting waits until the whole group is in.
void AddPaints(const XmlElement& xml) {
  const std::string category = NewCategory(xml);
  auto& byId = Paints::ById(category);
  auto& list = Paints::List(category);
  for (const XmlElement* entry : xml.Children("Material")) {
    const HouseMaterialPtr paint = ParseMaterial(*entry);
    paint->category = category;
    if (!byId.Add(paint->XML_ID, paint)) entry->Fail("its id is there twice");
    list.push_back(paint);
  }
  SortByUnlockLevel(list);
}

}  // namespace

// Everything is emptied before reading, as NewCategory would refuse the names left from an earlier
// reading. The template models must already be in the scene, because each element is copied from
// one.
void ParseHouseElements(std::string_view nameOfFile) {
  dicOfListOfHouseElements.Clear();
  dicOfDicOfHouseElements.Clear();
  dicOfWallMaterials.Clear();
  dicOfFloorMaterials.Clear();
  listOfFloorMaterials.clear();
  listOfWallMaterials.clear();
  listOfGridLayers.clear();
  namesOfAllCategories.clear();

  ShippedFile::Read(nameOfFile, [](const XmlElement& root) {
    for (const XmlElement* category : root.Children("ElementCategory")) AddFloorCategory(*category);
    for (const XmlElement* category : root.Children("WallCategory")) AddWallCategory(*category);
    for (const XmlElement* paints : root.Children("Materials")) AddPaints(*paints);
  });
}

std::vector<ElementPtr> ParseElementCategory(const XmlElement& xmlRootOfCategory) {
  std::vector<ElementPtr> elements;
  for (const XmlElement* entry : xmlRootOfCategory.Children("Element")) {
    elements.push_back(ParseHouseElement(xmlRootOfCategory.String("category"), *entry));
  }
  SortByUnlockLevel(elements);
  return elements;
}

std::vector<ElementPtr> ParseWallElementCategory(const XmlElement& xmlRootOfCategory) {
  std::vector<ElementPtr> elements;
  for (const XmlElement* entry : xmlRootOfCategory.Children("Element")) {
    elements.push_back(ParseWallElement(xmlRootOfCategory.String("category"), *entry));
  }
  return elements;
}

ElementPtr ParseHouseElement(const std::string& category, const XmlElement& xmlElements) {
  const ElementPtr element = FromTemplate("HouseElements", category, xmlElements);
  ReadCatalogueValues(*element, category, xmlElements);
  element->name = xmlElements.String("name");
  element->isHouseElement = true;
  // Only an element with a queue or one for customers must state its wait; for others the
  // attribute is not read and 1 is used. Both tests look at the record copied from the template,
  // so they need FromTemplate to have run.
  element->wait = element->HasQueue() || element->elementForCustomer ? Duration(xmlElements, "wait") : 1;
  element->refToRackManager = element->refToModel->Get<RackManager>();
  return element;
}

// Here the wait is required for each element. The two flags mark the record as a wall element,
// whatever the template had.
ElementPtr ParseWallElement(const std::string& category, const XmlElement& xmlElements) {
  const ElementPtr element = FromTemplate("WallElements", category, xmlElements);
  ReadCatalogueValues(*element, category, xmlElements);
  element->isHouseElement = false;
  element->stickyElement = true;
  element->wait = Duration(xmlElements, "wait");
  return element;
}

// Leaves the category unset; AddPaints fills it in.
HouseMaterialPtr ParseMaterial(const XmlElement& xmlRootOfMat) {
  const XmlElement& xml = xmlRootOfMat;
  return std::make_shared<HouseMaterial>(HouseMaterial{
      .XML_ID = xml.Int("id"),
      .unlockAfterLvl = Amount(xml, "unlockOnLvl"),
      .numOfSecForCreation = Duration(xml, "secForCreation"),
      .price = Amount(xml, "price"),
      .exp = Amount(xml, "exp"),
      .nameOfMainTex = xml.String("mainTex"),
      .mainTileX = xml.Float("mainTileX"),
      .mainTileY = xml.Float("mainTileY"),
      .nameOfAOTex = xml.String("ao"),
      .aoTileX = xml.Float("aoTileX"),
      .aoTileY = xml.Float("aoTileY"),
      .specular = xml.Float("spec"),
      .mainColor = XmlFields::ReadColor(xml),
  });
}

}  // namespace sorvane::Parser
