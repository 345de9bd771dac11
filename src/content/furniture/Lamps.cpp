/*
 * Builds three standing lamps and adds each to its category as an element. A shape function grows
 * one mesh from the foot up, sending its pieces through a finish that assigns the slot; the lit
 * pieces go through Detail with glow, so they keep that colour whatever the catalogue picks.
 * AddLamp then wraps the finished mesh and gives it spots, an obstacle and a progress bar.
 */
#include "content/furniture/Categories.h"
#include "content/furniture/ElementModel.h"
#include "content/furniture/Finishes.h"

namespace sorvane {
namespace {

using namespace Finishes;
using namespace Ornaments;
using namespace Shapes;

/// Brighter than white, so that it seems lit even in the shade.
constexpr Color glow{1.22F, 1.16F, 0.95F};

Shape ShadeLamp() {
  Shape lamp =
      Metal(Lathe({{2.1F, 0}, {1.9F, 0.45F}, {0.4F, 1.1F}, {0.22F, 5.4F}, {0.6F, 6.2F}, {0.22F, 7}, {0.2F, 13}}, 8));
  const Outline pleats = Outlines::Star(1, 0.93F, 14);
  // The loft has one ring at 0 and one at 4.2, so the test on height only tells bottom from top:
  // the unit star becomes a ring of radius 3.4 at height 12 and one of 1.9 at 16.2, which is where
  // the two accent rings go.
  Shape shade = Loft({Outlines::Level(pleats), Outlines::Level(pleats, 4.2F)}).Deform([](const Vec3& p) {
    const float radius = p.y > 0 ? 1.9F : 3.4F;
    return Vec3{p.x * radius, p.y + 12, p.z * radius};
  });
  lamp += Main(shade.Facet()) + Detail(Patch(Outlines::Circle(1.85F, 12), 16), glow);
  return lamp += Accent(Torus(3.3F, 0.24F, 14, 4).Move({0, 12, 0}) + Torus(1.85F, 0.18F, 12, 4).Move({0, 16.2F, 0}));
}

Shape GlobeLamp() {
  Shape lamp = Main(Cylinder(2.3F, 1, 12, 0.3F)) + Metal(Lathe({{0.8F, 1}, {0.25F, 2.2F}, {0.22F, 14.6F}}, 6));
  const Shape globe =
      Detail(Sphere(1.45F, 9, 6).Move({0, 1.5F, 0}), glow) + Accent(Lathe({{0.2F, -0.2F}, {1.05F, 0.55F}}, 8));
  const Polyline arm = Outlines::Spline(Polyline{{0, 10, 0}, {0, 9.2F, 1.5F}, {0, 9.8F, 2.8F}, {0, 11.2F, 3}}, 2);
  // Turned about the stand, one arm becomes three. The globe's offset repeats the last point of
  // the arm, so the two have to change together.
  lamp += (Metal(Tube(arm, 0.17F, 4, {.caps = false})) + Shape(globe).Move({0, 11.2F, 3})).Around(3);
  return lamp += Shape(globe).Move({0, 14.4F, 0});
}

/// A chandelier on a stand; the catalogue makes its drops crystal.
Shape CrystalLamp() {
  Shape lamp = Main(Lathe({{2.4F, 0}, {2.2F, 0.7F}, {0.7F, 1.4F}, {0, 1.4F}}, 10));
  lamp += Metal(Lathe({{0.6F, 1.3F}, {0.22F, 3}, {0.22F, 15.5F}, {0.6F, 16.2F}, {0, 17.6F}}, 6));
  lamp += Metal(Torus(3.3F, 0.2F, 12, 3).Move({0, 13, 0}) + Torus(1.9F, 0.18F, 8, 3).Move({0, 10.6F, 0}));
  // The strut passes through radius 3.3 at height 13 and 1.9 at 10.6, the measures of the two
  // hoops, and so appears to carry them.
  lamp +=
      Metal(Tube({{0, 15.8F, 0}, {0, 14, 1.4F}, {0, 13, 3.3F}, {0, 10.6F, 1.9F}}, 0.1F, 3, {.caps = false}).Around(4));
  const Shape drop = Lathe({{0, -2.1F}, {0.6F, -1.4F}, {0, 0}}, 4).Facet();
  lamp += Accent(Shape(drop).Move({0, 12.9F, 3.3F}).Around(12) + Shape(drop).Move({0, 10.5F, 1.9F}).Around(7));
  return lamp +=
         Detail(Lathe({{0.28F, 0}, {0.28F, 1.4F}, {0.45F, 1.9F}, {0, 2.8F}}, 4).Move({0, 13, 3.3F}).Around(6), glow);
}

void AddLamp(const Ref<Node>& category, std::string name, const Shape& shape) {
  const ElementModel lamp = ElementModel::Standing(category, std::move(name), shape);
  lamp.AddSpots({{{0, 0, -7}, 0}, {{0, 0, 7}, 180}});
  lamp.AddObstacle({{-2.5F, 0, -2.5F}, {2.5F, 10, 2.5F}});
  lamp.AddProgressBar();
}

}  // namespace

void Categories::AddLamps(const Ref<Node>& category) {
  AddLamp(category, "ShadeLamp", ShadeLamp());
  AddLamp(category, "GlobeLamp", GlobeLamp());
  AddLamp(category, "CrystalLamp", CrystalLamp());
}

}  // namespace sorvane
