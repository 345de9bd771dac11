/*
 * Assembles what the furniture templates have in common: a root with the inspector and the hop
 * animator, and under it a model that holds the visible body. Standing and AgainstWall are the
 * usual ways in, and both call AddBody, which stores the bounds. The ground shadow, the default
 * obstacle, the progress bar and Above rely on those bounds, so the body has to come first.
 */
#include "content/furniture/ElementModel.h"

#include <fmt/format.h>

#include "content/building/BuildingPlan.h"
#include "content/furniture/Finishes.h"
#include "content/furniture/Signs.h"
#include "content/shapes/Models.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"

namespace sorvane {
namespace {

using Measures::cell;

/// The trigger "Show" makes the model hop.
StateMachinePtr HopMachine() {
  const ClipPtr hop = AnimationClip::Make("Hop", 0.45F);
  // Only the scale is keyed, so the offset that AgainstWall gives the model survives the hop. The
  // last key returns to 1 before the clip ends at 0.45.
  hop->Scale("Model", {{0, {1.12F, 0.7F, 1.12F}},
                       {0.15F, {0.94F, 1.12F, 0.94F}, Ease::Out},
                       {0.28F, {1.03F, 0.96F, 1.03F}, Ease::InOut},
                       {0.4F, Vec3{1}, Ease::InOut}});
  StateMachinePtr machine = StateMachine::Make();
  machine->AddTrigger("Show");
  machine->Base().AddState("Still");
  machine->Base().AddState("Hop", hop);
  machine->Base().AddTransitionFromAny("Hop").When("Show");
  machine->Base().AddTransition("Hop", "Still").After();
  return machine;
}

}  // namespace

// The origin is the middle of the first cell, not its corner. One cell gives 0, two give half a
// cell and three give a whole one.
Vec3 CellSpan::Center() const { return Vec3{width - 1, 0, depth - 1} * (cell / 2); }

std::vector<Vec3> CellSpan::Cells() const {
  std::vector<Vec3> cells;
  for (int z = 0; z < depth; ++z) {
    for (int x = 0; x < width; ++x) cells.emplace_back(x * cell, 0, z * cell);
  }
  return cells;
}

std::vector<Vec3> AtBothHeights(const std::vector<Vec3>& cells) {
  std::vector<Vec3> both = cells;
  for (const Vec3& low : cells) both.push_back(low + worldUp * windowHeight);
  return both;
}

ElementModel::ElementModel(const Ref<Node>& category, std::string name, const std::vector<Vec3>& busyPositions)
    : root(category->AddChild(std::move(name))), model(root->AddChild("Model")) {
  model->SetLayer(Layers::element);
  const Ref<Node> busy = root->AddChild("BusyPositions");
  // The count is read before the child is added, so the names start at Position0.
  for (const Vec3& at : busyPositions) busy->AddChild(fmt::format("Position{}", busy->ChildCount()), at);
  Signs::AddPlacementMarker(root, busyPositions);
  root->Add<Animator>(HopMachine());
  inspector = root->Add<ElementObjectInspector>();
  inspector->isHouseElement = true;
}

ElementModel ElementModel::Standing(const Ref<Node>& category, std::string name, Shape shape, const CellSpan& span,
                                    int layer) {
  ElementModel element(category, std::move(name), span.Cells());
  // Move changes the shape in place, and AddBody then receives a copy.
  element.AddBody(shape.Move(span.Center()), layer);
  AddGroundShadow(element.model, element.bounds);
  return element;
}

ElementModel ElementModel::AgainstWall(const Ref<Node>& category, std::string name, Shape shape, int width, int layer) {
  const CellSpan span{width};
  ElementModel element(category, std::move(name), AtBothHeights(span.Cells()));
  element.inspector->isStickyElement = true;
  element.inspector->coverMoreThanOneSpace = width > 1;
  element.inspector->coverSpace = width;
  // This has to precede AddBody, which works the model's position into the bounds.
  element.model->SetLocalPosition(worldForward * Measures::innerFace);
  element.AddBody(shape.Move(span.Center()), layer);
  Bounds inFrontOfWall = shape.GetBounds();
  // Keeps the shadow 1 short of the back of the shape, on the side of the wall.
  inFrontOfWall.max.z -= 1;
  AddGroundShadow(element.model, inFrontOfWall);
  return element;
}

Ref<Node> ElementModel::AddBody(Shape shape, int layer) {
  shape.Darken(0, 5, 0.1F).DarkenUndersides(0.15F);
  // A shape may lack some finishes, as the basin has no Detail. Padding gives one submesh per
  // material, so the two lists stay in step.
  shape.mesh.subMeshes.resize(Finishes::Materials().size());
  // A camera that pictures the element aims at the model's first child.
  model->AddChild("Focus", shape.GetBounds().Center())->SetSiblingIndex(0);
  Ref<Node> body = AddMesh(model, "Body", shape.ToMesh(root->name), Finishes::Materials());
  body->SetLayer(layer);
  body->Add<BoxCollider>(shape.GetBounds());
  // The shape is in the model's space, while obstacles and signs hang from the root.
  bounds = shape.GetBounds().Transformed(Compose(model->LocalPosition()));
  return body;
}

void ElementModel::AddSpots(const std::vector<Spot>& spots) const {
  const Ref<Node> holder = root->AddChild("PositionForHuman");
  for (const Spot& spot : spots) {
    AddMarker(holder, fmt::format("Spot{}", holder->ChildCount()), spot.at, spot.yaw)->AddChild("FloorProbe", worldUp);
  }
}

void ElementModel::AddObstacle() const { AddObstacle(bounds); }

void ElementModel::AddObstacle(const Bounds& box) const {
  root->AddChild("Obstacle")->Add<NavObstacle>(NavObstacle::Kind::Furniture, box.Size(), box.Center());
}

void ElementModel::AddProgressBar() const { Signs::AddProgressBar(root, Above(4)); }

}  // namespace sorvane
