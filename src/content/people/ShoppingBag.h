#pragma once

#include "engine/scene/Node.h"

namespace sorvane {

/// The inactive "Bag", which hangs from its origin by the handles. Its first child has the renderer.
Ref<Node> AddShoppingBag(const Ref<Node>& parent);

}  // namespace sorvane
