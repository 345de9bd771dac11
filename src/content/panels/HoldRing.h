#pragma once

#include "engine/scene/Node.h"

namespace sorvane {

/// The ring that fills around the pointer during a long press on furniture. Its bool "Open" shows it; its first child
/// is the fill, whose own first child springs up at the trigger "Start".
Ref<Node> BuildHoldRing(const Ref<Node>& parent);

}  // namespace sorvane
