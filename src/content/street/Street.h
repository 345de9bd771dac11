#pragma once

#include "content/street/TownPlan.h"
#include "engine/scene/Node.h"

namespace sorvane {

/// Roads, kerbs, crossings, pavements and lawns.
void BuildGround(const Ref<Node>& street, const TownPlan& plan);

/// Everything that stands on them.
void BuildTown(const Ref<Node>& street, const TownPlan& plan);

}  // namespace sorvane
