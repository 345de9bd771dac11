#pragma once

#include <memory>
#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/scene/Node.h"

/// The records that the simulation's components pass around.
namespace sorvane {

class ElementObject;
struct ClothesOrder;

using ElementPtr = std::shared_ptr<ElementObject>;
using OrderPtr = std::shared_ptr<ClothesOrder>;

/// A model to be dressed: its part objects by kind ("DressTop", "SleeveLeft", "RHand" and so on).
using DressPartMap = OrderedMap<std::string, Ref<Node>>;

}  // namespace sorvane
