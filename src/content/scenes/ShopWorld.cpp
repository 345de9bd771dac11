#include "content/scenes/ShopWorld.h"

#include <fmt/format.h>

#include "content/building/Building.h"
#include "content/furniture/ObjectsPool.h"
#include "content/street/Daylight.h"
#include "content/street/Street.h"
#include "content/vehicles/Vehicles.h"
#include "engine/navigation/NavSurface.h"

namespace sorvane {
namespace {

/// From a kerb to the middle of the lane beside it.
constexpr float laneOffset = TownPlan::roadWidth / 4;

/// Vehicles come and go this far from the shop, out of sight.
constexpr float outOfSight = 480;

void AddTruckRoute(ShopWorld& world, const Ref<Node>& markers, const TownPlan& town) {
  constexpr float spotSpacing = 52;
  const float x = town.ShopBlock().min.x - laneOffset;
  world.truckStart = markers->AddChild("TruckStart", {x, 0, town.lot.min.y - outOfSight});
  world.truckEnd = markers->AddChild("TruckEnd", {x, 0, town.lot.max.y + outOfSight});
  for (int spot = 0; spot < 2; ++spot) {
    const Vec3 at{x, 0, town.lot.max.y - 10 - spot * spotSpacing};
    world.parkingSpots.push_back(markers->AddChild(fmt::format("ParkingSpot_{}", spot), at));
  }
}

/// Cars keep to the two roads that run along x, so that they never meet at a junction.
void AddCarPaths(ShopWorld& world, const Ref<Node>& markers, const TownPlan& town) {
  const float west = town.lot.min.x - outOfSight;
  const float east = town.lot.max.x + outOfSight;
  for (const float southKerb : {town.Ring().min.y, town.ShopBlock().max.y}) {
    for (const bool eastbound : {true, false}) {
      const float z = southKerb + laneOffset * (eastbound ? 1 : 3);
      const Ref<Node> path = markers->AddChild(fmt::format("CarPath_{}", world.carPaths.size()));
      path->AddChild("Start", {eastbound ? west : east, -kerbHeight, z});
      path->AddChild("End", {eastbound ? east : west, -kerbHeight, z});
      world.carPaths.push_back(path);
    }
  }
}

/// The shop's block, and the lane in which the trucks park.
void AddWalkingGround(const Ref<Node>& root, const TownPlan& town) {
  Rect area = town.ShopBlock();
  area.min.x -= 2 * laneOffset;
  root->AddChild("WalkingGround", {area.Center().x, 0, area.Center().y})->Add<NavSurface>(area.Size());
}

}  // namespace

ShopWorld BuildShopWorld(const BuildingPlan& plan) {
  const TownPlan town{plan.StoreyArea(0)};
  ShopWorld world{.root = Node::Create("3DScene"), .skyColor = hazeColor};
  world.house = BuildHouse(world.root, plan);
  world.pool = BuildObjectsPool(world.root);

  const Ref<Node> street = world.root->AddChild("Street");
  BuildGround(street, town);
  BuildTown(street, town);
  AddWalkingGround(world.root, town);

  constexpr float shadedMargin = 36;
  const Rect shaded{town.Ring().min - shadedMargin, town.Ring().max + shadedMargin};
  BuildDaylight(world.root, {{shaded.min.x, -1, shaded.min.y}, {shaded.max.x, 50, shaded.max.y}});

  const Ref<Node> markers = world.root->AddChild("Markers");
  world.spawnPoint = markers->AddChild("SpawnPoint", {town.lot.min.x - 12, 0, town.lot.min.y - 12});
  AddTruckRoute(world, markers, town);
  AddCarPaths(world, markers, town);
  return world;
}

}  // namespace sorvane
