#pragma once

#include "engine/scene/Node.h"

namespace sorvane {

class HumanManager;

/// Builds the shop girl with her button and her marker on the floor, and the fitting room where her double tries on
/// dresses for the dress-up camera.
void SetUpShopGirl(HumanManager& manager, const Ref<Node>& world);

}  // namespace sorvane
