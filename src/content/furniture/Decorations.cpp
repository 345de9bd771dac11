/*
 * Builds the small decorations and the wash basin. Each shape function stacks turned profiles,
 * tubes and props upwards from y = 0, sorted into finishes, and returns one shape. AddDecoration
 * turns a shape into a free-standing element of one cell, while AddBasin puts its shape against a
 * wall and marks it as a sink. Both add the spot in front and the obstacle only after the body
 * exists, since the obstacle takes its size from it.
 */
#include "content/furniture/Categories.h"
#include "content/furniture/ElementModel.h"
#include "content/furniture/Finishes.h"
#include "content/furniture/Props.h"
#include "content/street/Greenery.h"

namespace sorvane {
namespace {

using namespace Finishes;
using namespace Ornaments;
using namespace Shapes;

Shape Vase() {
  Shape vase = Main(Lathe({{0.9F, 0}, {1.6F, 1.2F}, {1.5F, 2.3F}, {0.7F, 3.4F}, {1.1F, 4.2F}}, 12, 90));
  vase += Metal(Torus(0.8F, 0.14F, 10, 4).Move({0, 3.4F, 0})) + Accent(Lathe({{1.64F, 1.3F}, {1.6F, 1.9F}}, 12));
  vase += Detail(Leaf(3.2F, 1.4F, 0.8F, 0).Move({0, 4.1F, 0}).Around(5), Greenery::leaf);
  return vase += Detail(Props::Bouquet(2.1F, Palette::rose, Colors::white, 14).Move({0, 5.4F, 0}));
}

Shape HatStand() {
  Shape stand = Metal(Lathe({{1.6F, 0}, {1.4F, 0.35F}, {0.25F, 0.9F}, {0.25F, 4.4F}}, 8));
  // The profile runs out under the brim and back over the crown, so the hat is closed from below
  // as well.
  Shape hat =
      Main(Lathe({{0, -0.1F}, {3.4F, -0.45F}, {2.5F, 0}, {1.5F, 0.2F}, {1.35F, 1.4F}, {0.8F, 1.85F}, {0, 1.9F}}, 16));
  hat += Accent(Lathe({{1.58F, 0.2F}, {1.5F, 0.85F}}, 16) + Bow(2.4F).Move({0, 0.7F, -1.7F}));
  // The tilt comes before the move, so the hat leans about the top of the pole at 4.4.
  return stand += hat.Turn(Vec3{-12, 20, 0}).Move({0, 4.4F, 0});
}

Shape Handbag() {
  // Tapers the bag upwards while it is still centred on the origin. At the top, y = 1.6, the depth
  // shrinks to about 0.81 of its size, and at the bottom it grows to about 1.19.
  Shape bag = Main(RoundedBox({4.6F, 3.2F, 2}, 0.6F, 2).Deform([](const Vec3& p) {
    return Vec3{p.x * (1 - 0.06F * p.y), p.y, p.z * (1 - 0.12F * p.y)};
  }));
  bag += Accent(Extrude(Outlines::Arc({0, 1.6F}, {2, 1.9F}, 180, 360, 8), 2, 0.2F));
  bag += Metal(Tube(Outlines::Upright(Outlines::Arc({0, 1.5F}, {1.3F, 1.9F}, 0, 180, 8)), 0.17F, 5));
  bag += Metal(Heart(0.9F, 2.3F).Move({0, 0.1F, 0}));
  // Only the bag is lifted. Its underside goes from -1.6 to 0.5, the top of the plinth that is
  // added afterwards.
  return bag.Move({0, 2.1F, 0}) += Detail(Cylinder(3, 0.5F, 14, 0.15F), Palette::cream);
}

Shape CakeStand() {
  constexpr std::array icing = {Palette::rose, Palette::mint, Color::Hex(0xC9A2F0)};
  Shape stand = Metal(Lathe({{1.2F, 0}, {0.2F, 0.7F}, {0.15F, 6}}, 6) + Heart(1.3F, 0.3F).Move({0, 6.4F, 0}));
  stand += Main(Lathe({{0, 0.8F}, {3, 1.2F}, {0, 1.05F}}, 12) + Lathe({{0, 3.4F}, {2.1F, 3.7F}, {0, 3.6F}}, 12));
  for (int cake = 0; cake < 8; ++cake) {
    const bool low = cake < 5;
    Shape cupcake = Accent(Lathe({{0.5F, 0}, {0.7F, 0.7F}}, 6));
    cupcake += Detail(Lathe({{0.8F, 0.65F}, {0.6F, 1.15F}, {0, 1.6F}}, 6), Lightened(icing[cake % 3], 0.25F));
    // Cakes 0 to 4 stand 72 degrees apart on the lower plate. Cakes 5 to 7 go on the upper one at
    // 600, 720 and 840 degrees, which is 240, 0 and 120. Moving before turning swings them around
    // the pole.
    stand += cupcake.Move({0, low ? 1.15F : 3.65F, low ? 1.9F : 1.1F}).Turn(Vec3{0, cake * (low ? 72 : 120), 0});
  }
  return stand;
}

Shape Crystal() {
  Shape prize = Main(Lathe({{2.3F, 0}, {2.3F, 0.6F}, {1.6F, 1}, {0, 1}}, 8, 0));
  // The prongs end at radius 2.55 and height 4.8, where the gem is widest.
  prize += Metal(Tube({{0, 1, 0.3F}, {0, 2, 0.8F}, {0, 3.6F, 2}, {0, 4.8F, 2.55F}}, 0.16F, 4).Around(4));
  Shape gem = Lathe({{0, 1.5F}, {1.4F, 3}, {2.6F, 4.7F}, {1.6F, 6}, {0, 6}}, 8);
  return prize += Accent(gem.Facet());
}

/// It stands on a pedestal of its own, which a wash cabinet hides.
Shape Basin() {
  Shape basin =
      Main(Lathe({{1.5F, 0}, {0.8F, 1}, {0.8F, 5.2F}, {2.3F, 6.6F}, {2.5F, 7.4F}, {2.15F, 7.4F}, {1.9F, 6.8F}}, 14));
  basin += Accent(Lathe({{2, 6.95F}, {0, 6.95F}}, 14));
  const Polyline tap = Outlines::Spline(Polyline{{0, 6, 2.2F}, {0, 8.6F, 2.2F}, {0, 9.2F, 1.4F}, {0, 8.5F, 0.7F}}, 2);
  basin += Metal(Tube(tap, 0.22F, 5) + Bead(0.36F, {1, 7.7F, 2.05F}).Mirror());
  // The wall is at z = 0, so the bowl, 2.5 in radius, is brought forward to leave 0.7 behind it.
  return basin.Move({0, 0, -3.2F});
}

void AddDecoration(const Ref<Node>& category, std::string name, const Shape& shape) {
  const ElementModel decoration = ElementModel::Standing(category, std::move(name), shape);
  decoration.inspector->upElement = true;
  decoration.AddSpots({{{0, 0, -8}, 0}});
  decoration.AddObstacle();
}

void AddBasin(const Ref<Node>& category) {
  const ElementModel basin = ElementModel::AgainstWall(category, "Basin", Basin());
  basin.inspector->upElement = true;
  basin.inspector->isSink = true;
  basin.AddSpots({{{0, 0, -5}, 0}});
  basin.AddObstacle();
}

}  // namespace

void Categories::AddDecorations(const Ref<Node>& category) {
  AddDecoration(category, "Vase", Vase());
  AddDecoration(category, "HatStand", HatStand());
  AddDecoration(category, "Handbag", Handbag());
  AddDecoration(category, "CakeStand", CakeStand());
  AddDecoration(category, "Crystal", Crystal());
  AddBasin(category);
}

}  // namespace sorvane
