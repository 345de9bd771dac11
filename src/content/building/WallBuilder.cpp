/*
 * Assembles straight walls from repeated cells under a storey node, using one set of meshes and
 * materials made in the constructor. Add turns the first tile and the yaw into a transform, places
 * the cells along it and then sets a pole at both ends. Cells and poles hold a full and a cut-down
 * mesh side by side, the cut-down one inactive at first. The wall's inspector is given the
 * inspectors of its two poles.
 */
#include "content/building/WallBuilder.h"

#include <fmt/format.h>

#include "content/building/BuildingPlan.h"
#include "content/building/WallShapes.h"
#include "content/shapes/Models.h"
#include "core/Layers.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "world/building/WallCellInspector.h"
#include "world/building/WallInspector.h"

namespace sorvane {
namespace {

using namespace Measures;

/// The floor darkens toward the foot of a wall.
Shape FootShade() {
  constexpr float reach = 4;
  // Slightly above zero, so that the shade does not lie in one plane with the floor and flicker.
  constexpr float y = 0.02F;
  return Shapes::Quad({-cell / 2, y, innerFace - reach}, {-cell / 2, y, innerFace}, {cell / 2, y, innerFace},
                      {cell / 2, y, innerFace - reach})
      .Paint([](const Vertex& vertex) { return Colors::white.WithAlpha(vertex.uv.y * 0.45F); });
}

/// It reaches below the floor, for the rays that run along it.
void AddCollider(const Ref<Node>& node, float top, float thickness) {
  // With top at 10 the box is 11 high and centred at 4.5, so it runs from -1 to 10: the extra unit
  // lies wholly under the floor.
  node->Add<BoxCollider>(Vec3{cell, top + 1, thickness}, Vec3{0, (top - 1) / 2, wallMiddle});
}

}  // namespace

WallBuilder::WallBuilder()
    : materials(WallShapes::Materials()),
      shadeMaterial(Material::Make("Shade", "Shade")),
      fullCell(WallShapes::Full(-cell / 2, cell / 2).ToMesh("WallCell")),
      lowCell(WallShapes::Low(-cell / 2, cell / 2).ToMesh("WallBase")),
      fullPole(WallShapes::Pole(true).ToMesh("Pole")),
      lowPole(WallShapes::Pole(false).ToMesh("PoleBase")),
      shade(FootShade().ToMesh("WallShade")) {}

Ref<WallInspector> WallBuilder::Add(const Ref<Node>& storey, const Vec3& firstTile, float yaw, int cellCount) const {
  const Ref<Node> walls = storey->Find("Walls");
  const Ref<Node> poles = storey->Find("Poles");
  const Mat4 facing = Compose(firstTile, FromEuler({0, yaw, 0}));
  const auto along = [&](float x, float z) { return TransformPoint(facing, {x, 0, z}); };

  const Ref<Node> wall = walls->AddChild(fmt::format("Wall_{}", walls->ChildCount()));
  for (int index = 0; index < cellCount; ++index) AddCell(wall, along(index * cell, 0), yaw);

  const Ref<WallInspector> inspector = wall->Add<WallInspector>();
  // A wall's middle plane lies wallMiddle away from the tile centres. A pole set that far past the
  // centre of an end cell stands where the middle planes of two walls meeting at a corner cross.
  // With 3 cells the last centre is at 2 * cell.
  inspector->startPole = AddPole(poles, along(-wallMiddle, wallMiddle))->Get<WallCellInspector>();
  inspector->endPole = AddPole(poles, along((cellCount - 1) * cell + wallMiddle, wallMiddle))->Get<WallCellInspector>();
  return inspector;
}

void WallBuilder::AddCell(const Ref<Node>& wall, const Vec3& tile, float yaw) const {
  const Ref<Node> node = AddMarker(wall, fmt::format("WallCell_{}", wall->ChildCount()), tile, yaw);
  node->SetLayer(Layers::wall);
  AddCollider(AddMesh(node, "wallCell", fullCell, materials), storey, wallThickness);
  AddMesh(node, "base", lowCell, materials)->SetActive(false);
  // Just inside the faces: what looks for this wall still finds it when it is cut down or a door stands in it.
  AddCollider(node, storey, wallThickness - 0.02F);
  node->AddChild("Obstacle")
      ->Add<NavObstacle>(NavObstacle::Kind::Wall, Vec3{cell, storey, wallThickness}, Vec3{0, storey / 2, wallMiddle});
  AddMesh(node, "Shadow", shade, {shadeMaterial});
  node->Add<WallCellInspector>();
}

Ref<Node> WallBuilder::AddPole(const Ref<Node>& poles, const Vec3& at) const {
  Ref<Node> pole = poles->AddChild(fmt::format("Pole_{}", poles->ChildCount()), at);
  pole->SetLayer(Layers::wall);
  // Pole shapes set no slot, so their mesh takes a list of the trim alone; the full list would
  // paint them as the outer wall.
  AddMesh(pole, "wallCell", fullPole, {materials.back()})->Add<BoxCollider>(fullPole->GetBounds());
  AddMesh(pole, "base", lowPole, {materials.back()})->SetActive(false);
  pole->Add<WallCellInspector>()->isPole = true;
  return pole;
}

}  // namespace sorvane
