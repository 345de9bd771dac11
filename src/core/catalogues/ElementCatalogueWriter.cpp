// Writes the element and paint catalogue for its authoring scene.

#include <array>

#include "core/CategoryNames.h"
#include "core/GlobalVariables.h"
#include "core/Lists.h"
#include "core/Parser.h"
#include "core/SaveManager.h"
#include "core/XmlFields.h"
#include "core/catalogues/Paints.h"
#include "world/elements/ElementObject.h"

namespace sorvane {
namespace {

// The element dictionary does not tell the two kinds apart, so SaveXml goes by this list. A wall
// category missing here would be written as an ElementCategory, and the reader would then look for
// its models among the floor elements.
const std::array wallCategories = {CategoryNames::doors, CategoryNames::windows, CategoryNames::fashionWindows};

XmlElement SlotXml(const ElementObjectMaterial& slot) {
  XmlElement xml("Material");
  xml.Set("shader", slot.nameOfShader).Set("mainTex", slot.nameOfMainTex);
  xml.Set("mainTileX", slot.mainTileX).Set("mainTileY", slot.mainTileY).Set("spec", slot.specular);
  XmlFields::WriteColor(xml, slot.color);
  return xml;
}

// The name written is that of the model's node, because the reader builds the path to the template
// from it.
XmlElement ElementXml(const ElementObject& element) {
  XmlElement xml("Element");
  xml.Set("id", element.XML_ID).Set("unlockOnLvl", element.unlockAfterLvl).Set("name", element.refToModel->name);
  xml.Set("price", element.price).Set("exp", element.exp);
  xml.Set("secForCreation", element.numOfSecForCreation).Set("wait", element.wait);
  for (const ElementObjectMaterialPtr& slot : element.listOfMaterials) xml.Add(SlotXml(*slot));
  return xml;
}

// Writes the paints in the order of their list, which the reader has sorted by unlock level. The
// sprite name is left out when there is none.
XmlElement PaintsXml(const std::string& category) {
  XmlElement group("Materials");
  group.Set("category", category);
  for (const HouseMaterialPtr& paint : Paints::List(category)) {
    XmlElement& xml = group.Add("Material");
    xml.Set("id", paint->XML_ID).Set("unlockOnLvl", paint->unlockAfterLvl);
    XmlFields::SetIfAny(xml, "spriteName", paint->tumbSpriteName);
    xml.Set("mainTex", paint->nameOfMainTex).Set("mainTileX", paint->mainTileX).Set("mainTileY", paint->mainTileY);
    xml.Set("ao", paint->nameOfAOTex).Set("aoTileX", paint->aoTileX).Set("aoTileY", paint->aoTileY);
    xml.Set("spec", paint->specular).Set("price", paint->price).Set("exp", paint->exp);
    xml.Set("secForCreation", paint->numOfSecForCreation);
    XmlFields::WriteColor(xml, paint->mainColor);
  }
  return group;
}

}  // namespace

// The tags and attributes must stay those that Parser::ParseHouseElements looks for. Element
// categories come from the dictionary, while the paints have exactly two groups, walls and floors,
// which are written even when they hold no paint. The lists are written as they stand in memory,
// so the catalogue must be loaded first.
bool SaveManager::SaveXml() {
  XmlElement root("xml");
  for (const auto& [category, elements] : GlobalVariables::dicOfListOfHouseElements) {
    XmlElement& xml = root.Add(Holds(wallCategories, category) ? "WallCategory" : "ElementCategory");
    xml.Set("category", category);
    for (const ElementPtr& element : elements) xml.Add(ElementXml(*element));
  }
  root.Add(PaintsXml(CategoryNames::walls));
  root.Add(PaintsXml(CategoryNames::floors));
  return Files::Write(Parser::GetDataPath(true) / "XML" / "HouseElements.xml", root.ToDocument());
}

}  // namespace sorvane
