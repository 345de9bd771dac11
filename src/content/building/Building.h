#pragma once

#include "content/building/BuildingPlan.h"
#include "engine/scene/Node.h"

namespace sorvane {

/// "House", with its storeys "Floor_0", "Floor_1" and so on, its roof and its garden. The rooms are numbered from
/// "Room_1" on through all storeys.
Ref<Node> BuildHouse(const Ref<Node>& parent, const BuildingPlan& plan = {});

}  // namespace sorvane
