/*
 * Builds the template of an element that replaces a stretch of wall. The constructor works out the
 * stretch, makes the raised and the cut down masonry for it, and stores the transform that the
 * other methods use. Masonry is made directly in the model's space, while frames, obstacles and
 * thresholds are given in the space of the opening and go through Placed.
 */
#include "content/furniture/WallElementModel.h"

#include "content/building/BuildingPlan.h"
#include "content/building/WallShapes.h"
#include "content/shapes/Models.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavThreshold.h"
#include "engine/physics/Collider.h"

namespace sorvane {
namespace {

using namespace Measures;

/// One of two cells reaches to the right, and one of three to both sides, as the editor expects at corners.
float FirstCellX(int width) { return -cell * ((width - 1) / 2); }

// With Sill only the cells at window height are taken, which leaves the floor under them free for
// low furniture. With Floor the cells are taken at both heights.
std::vector<Vec3> BusyPositions(int width, WallElementModel::Reach reach) {
  std::vector<Vec3> cells = CellSpan{width}.Cells();
  const bool onFloor = reach == WallElementModel::Reach::Floor;
  for (Vec3& at : cells) at += Vec3{FirstCellX(width), onFloor ? 0 : windowHeight, 0};
  return onFloor ? AtBothHeights(cells) : cells;
}

void AddMasonry(const Ref<Node>& parent, const Shape& shape) {
  AddMesh(parent, "Masonry", shape.ToMesh("Masonry"), WallShapes::Materials())->SetLayer(Layers::wall);
}

}  // namespace

WallElementModel::WallElementModel(const Ref<Node>& category, std::string name, int width, const Outline& opening,
                                   Reach reach)
    : ElementModel(category, std::move(name), BusyPositions(width, reach)) {
  inspector->isHouseElement = false;
  inspector->isStickyElement = true;
  inspector->coverMoreThanOneSpace = width > 1;
  inspector->coverSpace = width;

  // Cells are centred on multiples of the cell size, so the edge lies half a cell before the
  // first. Two cells run from -cell / 2 to 1.5 * cell, and the opening's middle falls at cell / 2.
  const float left = FirstCellX(width) - cell / 2;
  const float right = left + width * cell;
  placement = Compose({(left + right) / 2, 0, wallMiddle}, FromEuler({0, 180, 0}));

  model->SetLayer(Layers::wallElement);
  standing = model->AddChild("wall");
  cutDown = model->AddChild("base");
  cutDown->SetActive(false);
  AddMasonry(standing, WallShapes::Pierced(left, right, opening));

  // The first point of the outline decides: at or below the floor it means a doorway, and the low
  // wall is then left open between the jambs. Its x is taken as half the opening's width, so a
  // doorway's outline must be symmetric and start on the right.
  const bool doorway = opening.front().y <= 0;
  const float jamb = width * cell / 2 - opening.front().x;
  AddMasonry(cutDown, doorway ? WallShapes::Low(left, left + jamb) + WallShapes::Low(right - jamb, right)
                              : WallShapes::Low(left, right));
}

Shape WallElementModel::Placed(Shape shape) const { return std::move(shape.Transform(placement)); }

Vec3 WallElementModel::Placed(const Vec3& point) const { return TransformPoint(placement, point); }

// This also adds the progress bar, so call it once for an element.
void WallElementModel::AddFrame(const Shape& shape, bool staysStanding) {
  const Ref<Node> body = AddBody(Placed(shape), Layers::wallElement);
  if (!staysStanding) body->SetParent(standing, false);
  AddProgressBar();
}

// Expects left to be less than right. Only the centre is transformed; the size can stay as it is
// because a half turn does not change the extents of a box.
void WallElementModel::Block(float left, float right) const {
  root->AddChild("Obstacle")
      ->Add<NavObstacle>(NavObstacle::Kind::Wall, Vec3{right - left, storey, wallThickness},
                         Placed(Vec3{(left + right) / 2, storey / 2, 0}));
}

void WallElementModel::Threshold(float left, float right) const {
  // As deep as the band that the wall keeps everybody out of, so that nobody crosses the doorway without crossing it.
  const float depth = wallThickness + 2 * NavShape::clearance;
  root->AddChild("Threshold")
      ->Add<NavThreshold>(Vec3{right - left, storey, depth}, Placed(Vec3{(left + right) / 2, storey / 2, 0}));
}

}  // namespace sorvane
