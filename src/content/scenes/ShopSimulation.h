#pragma once

#include "content/scenes/ShopWorld.h"

namespace sorvane {

/// Builds the shop girl, the templates of customers, driver and vehicles, and the panels of the tutorial and the login
/// reward, and hands them to the managers on `scriptsHolder`. The interface is built before it.
void BuildShopSimulation(const Ref<Node>& scriptsHolder, const ShopWorld& world);

}  // namespace sorvane
