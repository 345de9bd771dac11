#pragma once

#include <string>
#include <vector>

#include "core/GlobalVariables.h"
#include "core/catalogues/Paints.h"

/// Where the entries of a category are kept, and who depends on them.
namespace sorvane::CatalogueTables {

inline std::vector<ElementPtr>& ElementList(const std::string& category) {
  return GlobalVariables::dicOfListOfHouseElements[category];
}

inline OrderedMap<int, ElementPtr>& ElementsById(const std::string& category) {
  return GlobalVariables::dicOfDicOfHouseElements[category];
}

/// Whether a new game needs that entry, for its shop or for a task of its quests.
bool StartingShopUses(const std::string& category, int id);
bool StartingQuestsUse(const std::string& category, int id);

}  // namespace sorvane::CatalogueTables
