/*
 * Builds the house as a tree of nodes from a BuildingPlan: storeys of rooms with tiles and walls,
 * a grid, plots where ground rooms are still locked, then the roof and the garden. BuildHouse
 * takes one HouseBuilder through the storeys from the ground up, and the builder carries the room
 * count, the wall builder and the shared tile mesh from one to the next. Thin colliders on
 * separate layers tell open floor, locked ground and grid apart. The grids and the roof start
 * inactive.
 */
#include "content/building/Building.h"

#include <fmt/format.h>

#include "content/building/Grounds.h"
#include "content/building/WallBuilder.h"
#include "content/shapes/Models.h"
#include "content/shapes/Shapes.h"
#include "core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "world/building/RoomInspector.h"
#include "world/building/WallInspector.h"

namespace sorvane {
namespace {

using Measures::cell;

/// How far beyond the lot the camera may be panned, and how far the garden reaches.
constexpr float panMargin = 12;
constexpr float gardenWidth = 60;

/// The grid counts its columns back from this one, which lies beyond the building.
constexpr float gridColumns = 30;

/// A collider that is flush with the floor, and so thin that a slanting ray does not clip its side.
void AddSheet(const Ref<Node>& node, const Rect& area) {
  constexpr float thickness = 0.1F;
  // Sunk by half its thickness, the box has its top at 0 and its underside at -0.1. The Rect's y
  // is the ground's z.
  node->Add<BoxCollider>(Vec3{area.Width(), thickness, area.Height()},
                         Vec3{area.Center().x, -thickness / 2, area.Center().y});
}

Ref<Node> AddOnLayer(const Ref<Node>& parent, std::string name, int layer) {
  Ref<Node> node = parent->AddChild(std::move(name));
  node->SetLayer(layer);
  return node;
}

/// The slab's sides in slot 0, the paint in slot 1.
Shape TileShape() {
  constexpr float half = cell / 2;
  Shape tile = Shapes::Quad({-half, -1, -half}, {-half, 0, -half}, {half, 0, -half}, {half, -1, -half}).Around(4);
  return tile += Shapes::Patch(Outlines::RoundedRectangle(Vec2{cell}, 0)).Slot(1);
}

class HouseBuilder {
 public:
  explicit HouseBuilder(const BuildingPlan& plan) : plan(plan) {}

  void AddStorey(const Ref<Node>& floors, int level) {
    const Ref<Node> storey = floors->AddChild(fmt::format("Floor_{}", level), worldUp * (level * Measures::storey));
    // AddRoom looks up "Rooms" by name, so these empty nodes must be there before the first room.
    for (const char* name : {"Poles", "Walls", "Rooms", "CreatedElements", "CreatedWallElements"}) {
      storey->AddChild(name);
    }
    std::vector<Ref<Node>> partitions;
    for (int index = 0; index < RoomCount(level); ++index) partitions.push_back(AddRoom(storey, level, index));
    // A plot hangs on the partitions west of it, so this waits until the storey's rooms are all
    // built.
    if (level == 0) AddPlots(partitions);

    const Rect area = plan.StoreyArea(level);
    AddGrid(storey, area, level);
    const Ref<Node> plane = AddOnLayer(storey, "PlaneForMoveing", Layers::floor);
    AddSheet(plane, {area.min - panMargin, area.max + panMargin});
    plane->SetActive(level == 0);
  }

 private:
  int RoomCount(int level) const { return static_cast<int>(plan.storeys[level].roomWidths.size()); }

  /// Answers the room's east wall, which is a partition unless the room is the last.
  Ref<Node> AddRoom(const Ref<Node>& storey, int level, int index) {
    const Rect area = plan.RoomArea(level, index);
    // The centres of the room's corner tiles. Room 1 of the default plan covers x from 75 to 105,
    // so its tiles stand at 80, 90 and 100.
    const Vec2 first = area.min + cell / 2;
    const Vec2 last = area.max - cell / 2;
    const int width = plan.storeys[level].roomWidths[index];

    const Ref<Node> room = storey->Find("Rooms")->AddChild(fmt::format("Room_{}", ++roomsBuilt));
    AddTiles(room->AddChild("Floor"), first, last, index == 0 ? Layers::floorCell : Layers::lockedRoom);
    // Whole-number division puts the centre on a tile: a width of 3 gives the middle tile, a width
    // of 4 the third.
    room->AddChild("Center", {first.x + cell * (width / 2), 0, first.y + cell * (plan.depth / 2)});
    if (index > 0) Grounds::AddUnlockSigns(room, area);

    // Each wall starts in the corner from which its own +x, once turned, runs along the room's
    // side. JoinPoles below counts on north being first here and south second.
    std::vector<WallsForRoom> sides{{walls.Add(storey, {first.x, 0, last.y}, 0, width)},
                                    {walls.Add(storey, {last.x, 0, first.y}, 180, width)}};
    // Later rooms get no west wall, since the east wall of the room before closes them off. They
    // list three walls to paint, the first room four.
    if (index == 0) sides.push_back({walls.Add(storey, {first.x, 0, first.y}, 270, plan.depth)});
    const Ref<WallInspector> east = walls.Add(storey, {last.x, 0, last.y}, 90, plan.depth);
    east->wallForDisable = index + 1 < RoomCount(level);
    sides.push_back({east});
    // Must come before `sides` is moved away. The north wall starts, and the south wall ends, at
    // the room's west side, so these are the two poles that meet the neighbour's.
    if (index > 0) JoinPoles(sides[0].wallInspector->startPole->node, sides[1].wallInspector->endPole->node);

    room->Add<RoomInspector>()->listOfWallToPaint = std::move(sides);
    return east->node;
  }

  /// Where a room's walls go on from those of the room before it, their poles stand in one place.
  static void JoinPoles(const Ref<Node>& north, const Ref<Node>& south) {
    for (const Ref<Node>& pole : {north, south}) {
      pole->SetLocalPosition(pole->LocalPosition() + worldRight * Measures::wallThickness);
    }
  }

  void AddTiles(const Ref<Node>& floor, const Vec2& first, const Vec2& last, int layer) const {
    // Rows go from south to north, each from west to east, and saved shops rely on that order.
    // Steps of 10 are exact in a float, so `<=` reaches the last tile; a cell size that is not
    // exact could miss it.
    for (float z = first.y; z <= last.y; z += cell) {
      for (float x = first.x; x <= last.x; x += cell) {
        const Ref<Node> node = AddMesh(floor, "Tile", tile, tileMaterials);
        node->SetLocalPosition({x, 0, z});
        node->SetLayer(layer);
        node->Get<Renderer>()->castsShadows = false;
        AddSheet(node, {Vec2{-cell / 2}, Vec2{cell / 2}});
      }
    }
  }

  /// Each partition carries the plots that lie beyond it, so a plot goes when the wall in front of it is torn down.
  void AddPlots(const std::vector<Ref<Node>>& partitions) const {
    const MaterialPtr material = SceneryMaterial();
    for (int room = 1; room < RoomCount(0); ++room) {
      const Rect area = plan.RoomArea(0, room);
      const MeshPtr mesh = Grounds::Plot(area, room - 1).ToMesh("Plot");
      // A room gets a copy on each partition to its west, all sharing one mesh: five rooms make 1
      // + 2 + 3 + 4 = 10 plots. When partition 0 goes, the plot of room 2 is still there on
      // partition 1.
      for (int before = 0; before < room; ++before) {
        // Mesh and sheet are laid out in the storey's coordinates, so they fit only while the
        // partition's node has no offset or turn of its own.
        const Ref<Node> plot = AddMesh(partitions[before], fmt::format("Plot_{}", room + 1), mesh, {material});
        plot->SetLayer(Layers::lockedRoom);
        AddSheet(plot, area);
      }
    }
  }

  static void AddGrid(const Ref<Node>& storey, const Rect& area, int level) {
    const MaterialPtr material = Material::Make("Grid", "Grid");
    material->SetFloat("_Tile", gridColumns);
    Shape sheet = Shapes::Patch(Outlines::RoundedRectangle(area.Size(), 0));
    // At 0.06 the grid clears the tiles, whose tops are at 0, and stays under the plots' lawns.
    const Ref<Node> grid = AddMesh(storey, "Grid", sheet.Move({area.Center().x, 0.06F, area.Center().y}), material);
    grid->SetLayer(Layers::Grid(level));
    AddSheet(grid, area);
    grid->SetActive(false);
  }

  // Held by reference, so the plan must outlive the builder, as it does within BuildHouse.
  const BuildingPlan& plan;
  WallBuilder walls;
  MeshPtr tile = TileShape().ToMesh("Tile");
  // Indexed by slot, so the order must match the one in TileShape.
  std::vector<MaterialPtr> tileMaterials{SceneryMaterial("FloorOut"), Material::Make("Floor", "PaintShader")};
  // Never reset between storeys: after five rooms on the ground, the next storey begins with
  // "Room_6".
  int roomsBuilt = 0;
};

/// The ground around the lot, on which nothing may be placed.
void AddGarden(const Ref<Node>& house, const Rect& lot) {
  const Ref<Node> garden = AddOnLayer(house, "Garden", Layers::lockedRoom);
  const Rect all{lot.min - gardenWidth, lot.max + gardenWidth};
  // South and North span the full width, West and East the full depth, so the corners are covered
  // twice and only the lot is left out.
  AddSheet(garden->AddChild("South"), {all.min, {all.max.x, lot.min.y}});
  AddSheet(garden->AddChild("North"), {{all.min.x, lot.max.y}, all.max});
  AddSheet(garden->AddChild("West"), {all.min, {lot.min.x, all.max.y}});
  AddSheet(garden->AddChild("East"), {{lot.max.x, all.min.y}, all.max});
}

void AddRoof(const Ref<Node>& house, const Rect& lot, int storeys) {
  const Shape shape = Grounds::Roof(lot, storeys * Measures::storey + 0.5F);
  const Ref<Node> roof = AddMesh(house, "Roof", shape, SceneryMaterial());
  roof->SetLayer(Layers::roof);
  // The bounds take in the posts, which reach the ground, so this box encloses the storeys and not
  // just the roof.
  roof->Add<BoxCollider>(shape.GetBounds());
  roof->SetActive(false);
}

}  // namespace

Ref<Node> BuildHouse(const Ref<Node>& parent, const BuildingPlan& plan) {
  Ref<Node> house = parent->AddChild("House");
  const Ref<Node> floors = house->AddChild("Floors");
  const int storeys = static_cast<int>(plan.storeys.size());
  HouseBuilder builder(plan);
  for (int level = 0; level < storeys; ++level) builder.AddStorey(floors, level);
  AddRoof(house, plan.StoreyArea(0), storeys);
  AddGarden(house, plan.StoreyArea(0));
  return house;
}

}  // namespace sorvane
