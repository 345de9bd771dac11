/*
 * Dresses the streets around the shop with street furniture, parked cars, houses and garden trees.
 * BuildTown makes one TownBuilder, whose constructor builds the house and tree meshes once, and
 * then runs it over the blocks row by row. Kerbside positions go through a Frontage, which turns a
 * distance along the kerb and a distance back from it into a point. The distance from the shop's
 * lot decides whether a house or garden tree is placed at all, and whether a house gets the
 * detailed mesh. The dice and the house counter run on from block to block.
 */
#include <cmath>

#include "content/Palette.h"
#include "content/shapes/Models.h"
#include "content/shapes/Shapes.h"
#include "content/street/Greenery.h"
#include "content/street/Neighbours.h"
#include "content/street/Street.h"
#include "content/street/StreetFurniture.h"
#include "content/vehicles/Vehicles.h"
#include "core/Layers.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace sorvane {
namespace {

/// How far along its roads the town is built up.
constexpr float builtReach = 300;

/// A stretch of kerb. Its own x runs along it, and its z away from the road.
struct Frontage {
  Vec3 start;
  float yaw = 0;
  float length = 0;

  Vec3 At(float along, float back) const { return start + FromEuler({0, yaw, 0}) * Vec3{along, 0, back}; }
};

/// The south, east, north and west side of a block.
std::array<Frontage, 4> FrontagesOf(const Rect& block) {
  // Each side starts at the corner where the one before it ends, so "along" runs once round the
  // block and "back" points into it on all four. West therefore starts at its north end, and north
  // at its east end.
  return {{{{block.min.x, 0, block.min.y}, 0, block.Width()},
           {{block.max.x, 0, block.min.y}, 270, block.Height()},
           {{block.max.x, 0, block.max.y}, 180, block.Width()},
           {{block.min.x, 0, block.max.y}, 90, block.Height()}}};
}

class TownBuilder {
 public:
  TownBuilder(const Ref<Node>& street, const TownPlan& plan) : street(street), plan(plan) {
    for (int variety = 0; variety < Neighbours::varieties; ++variety) {
      houses.push_back(Neighbours::House(variety, false).ToMesh("Neighbour"));
      distantHouses.push_back(Neighbours::House(variety, true).ToMesh("Neighbour"));
    }
    for (const Color& crown : {Greenery::leaf, Greenery::cherry, Greenery::lime}) {
      const Shape bed = Shapes::Slab(Outlines::Circle(3.6F, 8), 0.4F).Paint(Greenery::lawn);
      // The last argument is the number of trees made so far: 0, 1 and 2.
      trees.push_back((Greenery::Tree(27, crown, static_cast<int>(trees.size())) + bed).ToMesh("Tree"));
      distantTrees.push_back(Greenery::DistantTree(38, crown).ToMesh("Tree"));
    }
  }

  /// Only low and slender things, which hide nothing of the shop from any side, and only along the kerb, where they
  /// are in the way of no door.
  void FurnishShopBlock() {
    constexpr float bay = 68;
    const MeshPtr bench = StreetFurniture::Bench().Turn(Vec3{0, 180, 0}).ToMesh("Bench");
    const MeshPtr verge = Greenery::Verge(34).ToMesh("Verge");
    const auto [south, east, north, west] = FrontagesOf(plan.ShopBlock());
    for (const Frontage& side : {south, east, north}) {
      // Whole bays are centred on the side, and a side shorter than one bay gets none. With a
      // length of 300 there are 4 bays, 28 is left over and first is 14 + 34 = 48. The verges then
      // stand 64 apart, at 54, 118, 182 and 246.
      const int bays = static_cast<int>(side.length / bay);
      const float first = (side.length - bays * bay) / 2 + bay / 2;
      for (int index = 0; index < bays; ++index) Obstruct(Place(verge, side, first + 6 + index * (bay - 4), 5.6F));
      for (int index = 1; index < bays; ++index) {
        // Midway between two verges: with first at 48, index 1 gives 86, so the bench stands at
        // 82. The lamp, in every second gap, goes 13 further along than the bench.
        const float along = first + 6 + (index - 0.5F) * (bay - 4);
        Obstruct(Place(bench, side, along - 4, 5.4F));
        if (index % 2 == 0) Obstruct(Place(lamp, side, along + 9, 4));
      }
    }
    // West is left out of the loop and takes only single pieces. Counted from its north end, 9
    // puts the lamp by the north-west corner, where the post box also stands at the far end of the
    // north side.
    Obstruct(Place(lamp, west, 9, 5));
    Obstruct(Place(StreetFurniture::PostBox().ToMesh("PostBox"), north, north.length - 13, 5));
    // Uses the other Place, so the board has a heading of its own and does not stand square to the
    // kerb.
    Obstruct(Place(StreetFurniture::SandwichBoard().ToMesh("SandwichBoard"), west.At(west.length - 34, 8), 60));
    Obstruct(Place(Greenery::FlowerBed(Vec2{11}, 5).ToMesh("FlowerBed"), south, 11, 11));
  }

  /// On the far sides of the two roads that have no traffic.
  void ParkCars() const {
    constexpr float spacing = 54;
    const Rect ring = plan.Ring();
    // A quarter of the road is the middle of its outer half; 1 less puts the cars 8.5 from the far
    // kerb.
    const float lane = TownPlan::roadWidth / 4 - 1;
    const std::vector<Ref<Node>> cars = BuildCars(street);
    for (std::size_t index = 0; index < cars.size(); ++index) {
      // The first two cars go on the west road and the others on the east, 54 apart. BuildCars
      // returns four; a fifth would land on the spot of the third.
      const bool west = index < 2;
      const float z = (west ? ring.max.y + 90 : plan.lot.max.y - 14) - spacing * static_cast<float>(index % 2);
      cars[index]->SetLocalPosition({west ? ring.min.x + lane : ring.max.x - lane, -kerbHeight, z});
      cars[index]->SetLocalEuler({0, west ? 0 : 180, 0});
      cars[index]->SetActive(true);
    }
  }

  void BuildBlock(int column, int row) {
    const Rect block = plan.Block(column, row);
    const auto [south, east, north, west] = FrontagesOf(block);
    // A side is built only where another column or row lies across from it, so the outer sides
    // stay bare. The north and south sides take the corners in the outer rows, and the east and
    // west sides in the middle row.
    if (row <= 0) BuildFrontage(north, row < 0);
    if (row >= 0) BuildFrontage(south, row > 0);
    if (column <= 0) BuildFrontage(east, row == 0);
    if (column >= 0) BuildFrontage(west, row == 0);
    PlantGardens(block);
  }

 private:
  Ref<Node> Place(const MeshPtr& mesh, const Vec3& at, float yaw) const {
    Ref<Node> node = AddMesh(street, mesh->name, mesh, {material});
    node->SetLocalPosition(at);
    node->SetLocalEuler({0, yaw, 0});
    return node;
  }

  Ref<Node> Place(const MeshPtr& mesh, const Frontage& side, float along, float back) const {
    return Place(mesh, side.At(along, back), side.yaw);
  }

  static const Bounds& BoundsOf(const Ref<Node>& node) { return node->Get<Renderer>()->mesh->GetBounds(); }

  static void Obstruct(const Ref<Node>& node) {
    node->Add<NavObstacle>(NavObstacle::Kind::Furniture, BoundsOf(node).Size(), BoundsOf(node).Center());
  }

  float DistanceFromShop(const Vec3& at) const {
    // Clamping gives the nearest point of the lot, so a spot inside it is at 0, and one that lies
    // 30 and 40 beyond a corner is at 50.
    const Vec2 point{at.x, at.z};
    return distance(point, glm::clamp(point, plan.lot.min, plan.lot.max));
  }

  /// A row of houses behind trees and lamps. Where two rows meet, only one of them `takesCorners`.
  void BuildFrontage(const Frontage& side, bool takesCorners) {
    constexpr float detailedReach = 135;
    // The row that gives up the corners starts a house's depth and 6 further in, clear of the end
    // houses of the other row.
    const float margin = TownPlan::pavement + (takesCorners ? 0 : Neighbours::depth + 6);
    // Rounded down, and the room left over widens the spacing: where 10.5 houses would fit, 10
    // stand 1.05 times as far apart.
    const int count = static_cast<int>((side.length - 2 * margin) / (Neighbours::width + 1));
    const float spacing = (side.length - 2 * margin) / count;
    for (int index = 0; index < count; ++index) {
      const float along = margin + (index + 0.5F) * spacing;
      const float away = DistanceFromShop(side.At(along, TownPlan::pavement));
      if (away > builtReach) continue;
      const bool near = away < detailedReach;

      // The counter moves only when a house is built, so the varieties take turns across gaps,
      // sides and blocks. Both lists are filled together and have the same size, so one remainder
      // fits either.
      const Ref<Node> house = PlaceHouse((near ? houses : distantHouses)[housesBuilt++ % houses.size()], side, along);
      if (!near) continue;
      // Hangs on the house's own node, so it follows the place and yaw of the house.
      if (index % 3 == 1) AddMesh(house, "Bunting", bunting, {material});
      if (index % 2 == 0) {
        Place(dice.Pick(trees), side.At(along + spacing / 2, 6), dice.Float(0, 360));
      } else {
        Place(lamp, side, along + spacing / 2, 4);
      }
    }
  }

  /// The camera hides a house that it comes too close to.
  Ref<Node> PlaceHouse(const MeshPtr& mesh, const Frontage& side, float along) const {
    Ref<Node> house = Place(mesh, side, along, TownPlan::pavement);
    house->SetLayer(Layers::buildings);
    house->Add<BoxCollider>(mesh->GetBounds());
    return house;
  }

  /// Trees behind the houses, which close the view.
  void PlantGardens(const Rect& block) {
    constexpr float spacing = 74;
    constexpr float setBack = TownPlan::pavement + Neighbours::depth + 18;
    const Rect garden{block.min + setBack, block.max - setBack};
    for (float z = garden.min.y; z <= garden.max.y; z += spacing) {
      for (float x = garden.min.x; x <= garden.max.x; x += spacing) {
        // A tree is shifted by up to 24 from its grid point but held inside the garden, so that it
        // does not stray into the houses.
        const Vec3 at{std::min(x + dice.Float(0, 24), garden.max.x), 0, std::min(z + dice.Float(0, 24), garden.max.y)};
        // Garden trees end sooner than houses do, at 195 from the lot.
        if (DistanceFromShop(at) > builtReach * 0.65F) continue;
        Place(dice.Pick(distantTrees), at, dice.Float(0, 360))->SetLocalScale(Vec3{dice.Float(0.9F, 1.3F)});
      }
    }
  }

  Ref<Node> street;
  // Not a copy: the plan must outlive the builder.
  const TownPlan& plan;
  // One sequence serves BuildFrontage and PlantGardens, so an extra draw in either changes the
  // choices that follow in both.
  Dice dice{7};
  MaterialPtr material = SceneryMaterial();
  MeshPtr lamp = StreetFurniture::Lamp().ToMesh("Lamp");
  MeshPtr bunting = StreetFurniture::Bunting({-19, 32, -1.6F}, {19, 32, -1.6F}).ToMesh("Bunting");
  std::vector<MeshPtr> houses;
  std::vector<MeshPtr> distantHouses;
  std::vector<MeshPtr> trees;
  std::vector<MeshPtr> distantTrees;
  std::size_t housesBuilt = 0;
};

}  // namespace

void BuildTown(const Ref<Node>& street, const TownPlan& plan) {
  TownBuilder builder(street, plan);
  builder.FurnishShopBlock();
  builder.ParkCars();
  for (int row = -1; row <= 1; ++row) {
    for (int column = -1; column <= 1; ++column) {
      // Column 0 of row 0 is the shop's own block, which FurnishShopBlock has dealt with.
      if (row != 0 || column != 0) builder.BuildBlock(column, row);
    }
  }
}

}  // namespace sorvane
