/*
 * Builds five clothes racks and sets them up to hold dresses. A shape function models the rack
 * about the origin, and AlongRail or AroundRing lists where its hangers go; AddRack brings the two
 * together. It adds spots to suit the width, a Clothes node with a collider and inactive hangers,
 * then the RackManager and the signs that call it. Rail and hangers get their heights separately,
 * so a change to one needs the same change to the other.
 */
#include <fmt/format.h>

#include "content/dresses/DressTemplates.h"
#include "content/furniture/Categories.h"
#include "content/furniture/ElementModel.h"
#include "content/furniture/Finishes.h"
#include "content/furniture/Signs.h"
#include "engine/physics/Collider.h"
#include "simulation/racks/FashionWindowManager.h"
#include "simulation/racks/RackManager.h"

namespace sorvane {
namespace {

using namespace Finishes;
using namespace Ornaments;
using namespace Shapes;

// Height of the rails and hangers that name none of their own; CartRack uses 13.5 and ArchRack 14,
// for rail and hangers alike.
constexpr float railY = 13;

/// Dresses hang at a slant, so that their fronts show.
std::vector<Spot> AlongRail(int count, float span, float y = railY) {
  std::vector<Spot> hangers;
  // Both ends of the span are used, hence the division by count - 1, which needs at least two
  // hangers. Six over a span of 11 hang at -5.5, -3.3, -1.1, 1.1, 3.3 and 5.5.
  for (int index = 0; index < count; ++index) hangers.push_back({{span * index / (count - 1) - span / 2, y, 0}, -125});
  return hangers;
}

std::vector<Spot> AroundRing(int count, float radius) {
  std::vector<Spot> hangers;
  for (int index = 0; index < count; ++index) {
    // A ring closes on itself, so this divides by the whole count: five hangers stand 72 degrees
    // apart. A further 14 degrees on the hanger's own yaw gives it a slant.
    const float yaw = 215 + 360.0F * index / count;
    hangers.push_back({FromEuler({0, yaw, 0}) * Vec3{0, railY, radius}, yaw + 14});
  }
  return hangers;
}

Shape Rail(float halfLength, float y = railY) { return Metal(Rod({-halfLength, y, 0}, {halfLength, y, 0}, 0.24F)); }

Shape RailRack() {
  Shape rack = Main(Slab(Outlines::RoundedRectangle({18.6F, 6.4F}, 2.4F, 3), 0.8F, 0.25F).Move({0, 0.5F, 0}));
  rack += Accent(Slab(Outlines::RoundedRectangle({19.2F, 7}, 2.7F, 3), 0.6F));
  Shape post = Main(Lathe({{1, 1.3F}, {0.5F, 2.6F}, {0.42F, 12.2F}, {0.7F, railY}, {0.3F, 13.9F}}, 8));
  post += Accent(Sphere(0.85F, 8, 5).Move({0, 14.5F, 0}));
  rack += post.Move({8.2F, 0, 0}).Mirror() + Rail(8);
  const Polyline swag = Outlines::Spline(Polyline{{8, railY, 0}, {5.6F, 14.9F, 0}, {2.8F, 14.7F, 0}, {0, 15.6F, 0}}, 2);
  rack += Metal(Tube(swag, 0.17F, 4, {.caps = false}).Mirror());
  return rack += Accent(Heart(3.2F, 0.7F).Move({0, 16.3F, 0}));
}

Shape Carousel() {
  Shape rack = Main(Cylinder(4.4F, 1.1F, 16, 0.3F)) + Accent(Cylinder(4.7F, 0.5F, 16));
  rack += Metal(Lathe({{1.2F, 1.1F}, {0.35F, 2.2F}, {0.3F, 17}}, 6) + Torus(3, 0.2F, 12, 4).Move({0, railY, 0}));
  rack += Metal(Rod({0, railY, 0}, {0, railY, 3}, 0.14F, 4).Around(3) + Bead(0.6F, {0, 19, 0}));
  return rack += Striped(Parasol(4.3F, 2.8F, 12)).Move({0, 16, 0});
}

Shape ArchRack() {
  Shape rack = Main(Portal(Outlines::Arch({19.4F, 19}, 6, 12), 1, 3.6F));
  // Narrower than the main arch but 0.4 deeper, so that it shows as a lining.
  rack += Metal(Portal(Outlines::Arch({17.6F, 18.1F}, 5.3F, 12), 0.35F, 4));
  rack += Main(Block({-9.8F, 0, -3.4F}, {9.8F, 2.6F, 3.4F}, 0.4F));
  Shape drawer =
      Accent(Block({-2.7F, 0.6F, -3.6F}, {2.7F, 2.1F, 3.6F})) + Metal(Box({1.2F, 0.35F, 7.7F}).Move({0, 1.4F, 0}));
  rack += drawer.Move({-6.1F, 0, 0}).Repeat(3, {6.1F, 0, 0}) + Rail(8.8F, 14);
  return rack += Accent(Bow(6.4F).Scale({1, 1, 2}).Move({0, 19.8F, 0}));
}

Shape CartRack() {
  Shape cart = Main(Block({-9, 1.3F, -3.2F}, {9, 2.3F, 3.2F}, 0.35F));
  Shape wheel = Accent(Frame(Outlines::Circle(2.1F, 10), 0.5F, 0.6F));
  // A bar spans the whole wheel, so three of them make six spokes.
  for (const float angle : {0, 60, 120})
    wheel += Metal(Fill(Outlines::RoundedRectangle({3.6F, 0.3F}, 0)).TwoSided().Turn(Vec3{0, 0, angle}));
  cart += wheel.Move({6.2F, 2.1F, 3.6F}).Mirror().MirrorZ();
  cart += Main(Rod({8.4F, 2, 0}, {8.4F, 18, 0}, 0.4F).Mirror()) + Rail(8.4F, 13.5F);
  cart += Striped(Awning({19, 1.8F, 2.9F}, 9)).Move({0, 18.6F, 0}).MirrorZ();
  return cart;
}

Shape RoyalRack() {
  Shape rack = Accent(Slab(Outlines::RoundedRectangle({19.4F, 7.4F}, 3.4F, 3), 1.2F, 0.4F));
  Shape column = Main(Lathe({{1.4F, 1.2F}, {1.3F, 2}, {0.85F, 2.4F}, {0.7F, 13.8F}, {1.3F, 14.8F}, {0, 14.8F}}, 8));
  column += Metal(Lathe({{0.4F, 14.8F}, {0.9F, 15.8F}, {0, 17.4F}}, 6));
  rack += column.Move({8.2F, 0, 0}).Mirror() + Rail(8);
  const Polyline scroll = Outlines::Spline(
      Polyline{{7.6F, 14, 0}, {5.4F, 15, 0}, {3.6F, 17, 0}, {2, 16.6F, 0}, {2.2F, 15.2F, 0}, {3.4F, 15.4F, 0}}, 2);
  rack += Metal(Tube(scroll, 0.22F, 4, {.caps = false}).Mirror());
  const Outline crown{{-1.7F, 0}, {1.7F, 0}, {2.5F, 3}, {1, 1.7F}, {0, 3.7F}, {-1, 1.7F}, {-2.5F, 3}};
  rack += Metal(Extrude(crown, 0.8F, 0.15F).Move({0, 16.3F, 0}));
  return rack += Accent(Bead(0.6F, {0, 17.3F, 0}));
}

void AddRack(const Ref<Node>& category, std::string name, const Shape& shape, const CellSpan& span,
             const std::vector<Spot>& hangers) {
  ElementModel rack = ElementModel::Standing(category, std::move(name), shape, span);
  rack.inspector->elementForCustomer = true;
  rack.inspector->rackForDresses = true;
  // A single cell is approached from four sides. Anything wider gets two places in front and two
  // behind, at x 1 and 9; these are fixed and don't stretch with the span.
  if (span.width == 1) {
    rack.AddSpots({{{0, 0, -8}, 0}, {{-8, 0, 0}, 90}, {{0, 0, 8}, 180}, {{8, 0, 0}, 270}});
  } else {
    rack.AddSpots({{{1, 0, -7.5F}, 0}, {{9, 0, -7.5F}, 0}, {{1, 0, 7.5F}, 180}, {{9, 0, 7.5F}, 180}});
  }
  rack.AddObstacle();
  rack.AddProgressBar();

  // The node stands at the middle of the span, so hanger positions are relative to that point, and
  // the collider's centre, known in the rack's frame, has the same offset taken off.
  const Ref<Node> clothes = rack.root->AddChild("Clothes", span.Center());
  clothes->SetLayer(Layers::clothes);
  clothes->Add<BoxCollider>(rack.BodyBounds().Size(), rack.BodyBounds().Center() - span.Center());
  for (const Spot& place : hangers) {
    // The count is read before the new hanger joins, so names start at Hanger0.
    const Ref<Node> hanger = BuildHanger(clothes, fmt::format("Hanger{}", clothes->ChildCount()));
    hanger->SetLocalPosition(place.at);
    hanger->SetLocalEuler({0, place.yaw, 0});
    hanger->SetActive(false);
  }
  // The signs hang from the manager's node and their buttons call its methods, so it has to be
  // added before them.
  const Ref<RackManager> manager = rack.root->Add<RackManager>();
  manager->stockChanged.Add(&FashionWindowManager::FollowRack);
  Signs::AddRackSigns(manager, rack.Above(0));
}

}  // namespace

void Categories::AddRacks(const Ref<Node>& category) {
  AddRack(category, "RailRack", RailRack(), {2}, AlongRail(6, 11));
  AddRack(category, "Carousel", Carousel(), {1}, AroundRing(5, 3));
  AddRack(category, "CartRack", CartRack(), {2}, AlongRail(6, 11.5F, 13.5F));
  AddRack(category, "ArchRack", ArchRack(), {2}, AlongRail(7, 12.5F, 14));
  AddRack(category, "RoyalRack", RoyalRack(), {2}, AlongRail(6, 10.5F));
}

}  // namespace sorvane
