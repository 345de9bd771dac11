#pragma once

#include "engine/scene/Node.h"

namespace sorvane {

/// "ObjectsPool", which stays inactive: the template of every catalogue element, under "HouseElements" or
/// "WallElements" and then under its category.
Ref<Node> BuildObjectsPool(const Ref<Node>& parent);

}  // namespace sorvane
