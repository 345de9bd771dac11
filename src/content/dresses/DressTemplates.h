#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace sorvane {

/// Inactive nodes with one child for each dress part, from which the shop takes its meshes by name.
struct DressTemplates {
  Ref<Node> dressPrefab;              ///< Skinned tops, belts and sleeves.
  Ref<Node> dressPrefabBottomPrefab;  ///< Skinned bottoms.
  Ref<Node> dressBackedPrefab;        ///< Every part as it hangs on a hanger.
};

DressTemplates BuildDressTemplates(const Ref<Node>& parent);

/// A hanger with its five empty holders. Its origin is the middle of the rail, which runs along its z. A dress on it is
/// up to 5 wide and 1.2 thick, and reaches down by up to 11.
Ref<Node> BuildHanger(const Ref<Node>& parent, std::string name);

}  // namespace sorvane
