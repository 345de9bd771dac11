#pragma once

#include "engine/scene/Node.h"

namespace sorvane::Kestrova {

/// Builds the fitting room in the people's units, around a podium whose top is the origin. It is seen from -z.
void FurnishRoom(const Ref<Node>& room);

}  // namespace sorvane::Kestrova
