/*
 * Looks up rows in the loaded catalogues: an unknown element or order gives null, while a level is
 * clamped to the table.
 */
#include "core/GlobalVariables.h"

#include <algorithm>

#include "core/Lists.h"
#include "engine/base/Strings.h"
#include "engine/platform/Resources.h"

namespace sorvane::GlobalVariables {

std::string rateUrlANDROID() { return std::string(Trimmed(Resources::LoadText("store_page").value_or(""))); }

const Level& LevelEntry(int level) {
  // Levels count from 1 and rows from 0, so level 5 reads row 4, and level 0 or below reads row 0.
  const auto row = static_cast<std::size_t>(std::max(level, 1) - 1);
  return listOfLevels.at(std::min(row, listOfLevels.size() - 1));
}

ElementPtr FindElement(const std::string& category, int xmlId) {
  const auto* elements = dicOfDicOfHouseElements.Find(category);
  return elements ? elements->Get(xmlId) : nullptr;
}

ClothesOrderPtr FindOrder(const std::string& category, int xmlId) {
  const auto* orders = dicOfClothOredersByCategories.Find(category);
  if (!orders) return nullptr;
  // If two orders share an id, the later one in the list wins.
  return LastWhere(*orders, [&](const ClothesOrderPtr& order) { return order->XML_ID == xmlId; });
}

}  // namespace sorvane::GlobalVariables
