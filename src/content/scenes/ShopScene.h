#pragma once

#include "content/building/BuildingPlan.h"
#include "engine/scene/Scene.h"

namespace sorvane {

/// The whole shop: its managers, the world, the camera, the interface and the people.
void BuildShopScene(SceneBuilder& scene, const BuildingPlan& plan = {});

}  // namespace sorvane
