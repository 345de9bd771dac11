#pragma once

#include "engine/scene/Node.h"

namespace sorvane {

/// Adds "Emoji" and "Needs" above a customer's head.
void AddBubbles(const Ref<Node>& customer);

}  // namespace sorvane
