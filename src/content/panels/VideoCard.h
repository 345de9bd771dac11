#pragma once

#include "engine/scene/Node.h"

namespace sorvane {

/// Covers the screen with the card that stands in for a rewarded video, with a bar that fills in that time.
Ref<Node> ShowVideoCard(float seconds);

}  // namespace sorvane
