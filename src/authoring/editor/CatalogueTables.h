#pragma once

#include <string>
#include <vector>

#include "core/GlobalVariables.h"

/// Where the entries of a category are kept, and who depends on them.
namespace sorvane::CatalogueTables {

inline bool IsWalls(const std::string& category) { return category == "Walls"; }

inline std::vector<HouseMaterialPtr>& PaintList(const std::string& category) {
  return IsWalls(category) ? GlobalVariables::listOfWallMaterials : GlobalVariables::listOfFloorMaterials;
}

inline OrderedMap<int, HouseMaterialPtr>& PaintsById(const std::string& category) {
  return IsWalls(category) ? GlobalVariables::dicOfWallMaterials : GlobalVariables::dicOfFloorMaterials;
}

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
