/*
 * Answers whether the files of a new game mention a catalogue entry, which the editor asks before
 * it deletes one. Both questions load a starting file and search its tree with a test of their
 * own, and a file that yields no root counts as no use.
 */
#include "authoring/editor/CatalogueTables.h"

#include <algorithm>

#include "core/Parser.h"
#include "core/SceneNames.h"
#include "engine/base/Strings.h"
#include "engine/platform/Xml.h"

namespace sorvane::CatalogueTables {
namespace {

/// Whether the test holds for the node or one below it; it is also given the name of that node's parent.
template <class Test>
bool Anywhere(const XmlElement& node, const std::string& parent, const Test& test) {
  return test(node, parent) ||
         std::ranges::any_of(node.children, [&](const XmlElement& child) { return Anywhere(child, node.name, test); });
}

template <class Test>
bool InStartingFile(std::string_view name, const Test& test) {
  const std::optional<XmlElement> root =
      Parser::GetRootXElementFromFile("SAVED_DESIGNS/" + std::string(name), true, false);
  return root && Anywhere(*root, {}, test);
}

bool Names(const XmlElement& node, std::string_view attribute, int id) {
  // An attribute that holds no number gives an empty optional, which equals no id.
  return ParseInt(node.Optional(attribute).value_or("")) == id;
}

}  // namespace

bool StartingShopUses(const std::string& category, int id) {
  const bool wall = Paints::AreForWalls(category);
  // A category that is neither for walls nor known among the elements is taken to be a floor
  // paint.
  const bool floor = !wall && !GlobalVariables::dicOfListOfHouseElements.Contains(category);
  return InStartingFile(SceneNames::shop, [&](const XmlElement& node, const std::string& parent) {
    // An "id" node says what it is only through its parent: 3 below "Wall" is wall paint 3, and
    // below "Floor" it is floor paint 3. Under another parent it matches nothing.
    if (node.name == "id") return ParseInt(node.text) == id && (parent == "Wall" ? wall : parent == "Floor" && floor);
    if (wall) return Names(node, "wallMaterial", id);
    if (floor) return Names(node, "startFloorMat", id) || Names(node, "matID", id);
    // Wall elements keep their catalogue id in "id", the others in "xmlID".
    return node.Optional("category") == category && Names(node, node.name == "WallElement" ? "id" : "xmlID", id);
  });
}

bool StartingQuestsUse(const std::string& category, int id) {
  return InStartingFile("ActiveQuests", [&](const XmlElement& node, const std::string& /*parent*/) {
    return node.Optional("itemCat") == category && Names(node, "itemId", id);
  });
}

}  // namespace sorvane::CatalogueTables
