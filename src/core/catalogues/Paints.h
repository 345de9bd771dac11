#pragma once

#include <string>
#include <vector>

#include "core/CategoryNames.h"
#include "core/GlobalVariables.h"

/// The wall and floor paints by their category. Whatever is not a wall paint is kept with the floors.
namespace sorvane::Paints {

inline bool AreForWalls(const std::string& category) { return category == CategoryNames::walls; }
inline bool IsCategory(const std::string& category) {
  return AreForWalls(category) || category == CategoryNames::floors;
}

/// In the order of their unlock levels.
inline std::vector<HouseMaterialPtr>& List(const std::string& category) {
  return AreForWalls(category) ? GlobalVariables::listOfWallMaterials : GlobalVariables::listOfFloorMaterials;
}

inline OrderedMap<int, HouseMaterialPtr>& ById(const std::string& category) {
  return AreForWalls(category) ? GlobalVariables::dicOfWallMaterials : GlobalVariables::dicOfFloorMaterials;
}

}  // namespace sorvane::Paints
