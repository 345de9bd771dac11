#pragma once

#include <vector>

#include "content/building/BuildingPlan.h"
#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace sorvane {

/// The parts of "3DScene" that the managers are pointed at.
struct ShopWorld {
  Ref<Node> root;
  Ref<Node> house;
  Ref<Node> pool;

  Ref<Node> spawnPoint;  ///< Where customers come and go while the shop has no door.

  /// Trucks drive along +z by the west kerb. The first parking spot is the farthest from their start.
  Ref<Node> truckStart;
  Ref<Node> truckEnd;
  std::vector<Ref<Node>> parkingSpots;

  std::vector<Ref<Node>> carPaths;  ///< Each with the children "Start" and "End".

  Color skyColor;  ///< For the camera to clear to.
};

/// "3DScene": the house, the pool of element templates, the town around them, the sun and the ground that people walk.
ShopWorld BuildShopWorld(const BuildingPlan& plan = {});

}  // namespace sorvane
