/*
 * Builds four plants in their containers and adds them to a category. Palm and Topiary share Pot,
 * while RoseTree and Planter build their own boxes. Containers and trimmings take catalogue slots;
 * soil, stems and leaves go through Detail, so a change of finish leaves the greenery as it is.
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

constexpr Color soil = Color::Hex(0x7A5548);
constexpr Color stem = Color::Hex(0xB08462);

Shape Pot() {
  Shape pot = Main(Lathe({{1.5F, 0}, {2.3F, 1.6F}, {2.4F, 3.6F}}, 12));
  pot += Accent(Lathe({{2.4F, 3.3F}, {2.7F, 3.5F}, {2.7F, 4.2F}, {2.2F, 4.2F}}, 12));
  // The soil lies at 3.9, below the rim's 4.2. Stems planted in this pot start at 3.8, just under
  // it, so that no gap shows.
  return pot += Detail(Patch(Outlines::Circle(2.35F, 12), 3.9F), soil);
}

Shape Palm() {
  Shape palm = Pot() + Detail(Lathe({{0.6F, 3.8F}, {0.35F, 8}}, 5), stem);
  for (int frond = 0; frond < 14; ++frond) {
    // Runs from 0 for the first frond to 1 for the last, so the 13 must stay one less than the
    // count. On the way the leaf's first measure falls from 5.4 to 2.6 and its base climbs from
    // 6.6 to 7.6. Steps of 137.5 degrees keep neighbours from lining up.
    const float youth = frond / 13.0F;
    palm += Detail(Leaf(5.4F - 2.8F * youth, 2.5F, 2.4F, 7.5F * youth - 0.5F)
                       .Move({0, 6.6F + youth, 0})
                       .Turn(Vec3{0, 137.5F * frond, 0}),
                   Lerp(Color::Hex(0x58B57E), Greenery::lime, youth));
  }
  return palm;
}

Shape RoseTree() {
  Shape tree =
      Main(Block({-2.2F, 0.5F, -2.2F}, {2.2F, 4.2F, 2.2F}) + Block({1.8F, 0, 1.8F}, {2.5F, 4.6F, 2.5F}).Around(4));
  // Both panels run right through the box and stick out by 0.1 at either end, so two blocks
  // decorate four sides.
  tree += Accent(Block({-1.3F, 1.3F, -2.3F}, {1.3F, 3.4F, 2.3F}) + Block({-2.3F, 1.3F, -1.3F}, {2.3F, 3.4F, 1.3F}));
  tree += Metal(Bead(0.45F, {2.15F, 4.95F, 2.15F}).Around(4));
  tree += Detail(Patch(Outlines::RoundedRectangle(Vec2{3.7F}, 0), 4.25F), soil) +
          Detail(Rod({0, 4, 0}, {0, 10, 0}, 0.3F), stem);
  tree += Accent(Bow(2.6F).Move({0, 7, -0.3F}));
  return tree += Detail(Props::Bouquet(3.5F, Color::Hex(0xFF9FB8), Colors::white, 20).Move({0, 11.8F, 0}));
}

Shape Topiary() {
  Shape topiary = Pot() + Detail(Rod({0, 3.8F, 0}, {0, 14, 0}, 0.25F), stem);
  // A pair holds a radius and a height, not a point.
  for (const Vec2& ball : Outline{{2.9F, 7}, {2.2F, 11.8F}, {1.5F, 15.3F}}) {
    topiary += Detail(Greenery::Foliage(Vec3{1, 0.86F, 1} * ball.x, Greenery::leaf, 12, 7).Move({0, ball.y, 0}));
  }
  return topiary;
}

Shape Planter() {
  Shape planter = Main(Block({-8.4F, 1.2F, -2.6F}, {8.4F, 4.4F, 2.6F}, 0.5F));
  planter += Accent(Block({-8.8F, 4, -3}, {8.8F, 4.8F, 3}, 0.3F));
  planter += Accent(Fill(Outlines::Heart(2, 10)).Move({-5, 2.6F, -2.65F}).Repeat(3, {5, 0, 0}).MirrorZ());
  planter += Metal(Leg({7.2F, 1.4F, 1.7F}, 0.55F).Mirror().MirrorZ());
  return planter += Detail(Greenery::Flowers({16.4F, 5}, 22, 7).Move({0, 4.7F, 0}));
}

void AddPlant(const Ref<Node>& category, std::string name, const Shape& shape, const CellSpan& span = {}) {
  const ElementModel plant = ElementModel::Standing(category, std::move(name), shape, span);
  plant.AddSpots({{span.Center() - worldForward * 7.5F, 0}, {span.Center() + worldForward * 7.5F, 180}});
  // Doubling the centre makes the box symmetrical about it: with a centre at x 5 it reaches from
  // -3 to 13.
  plant.AddObstacle({{-3, 0, -3}, span.Center() * 2.0F + Vec3{3, 10, 3}});
}

}  // namespace

void Categories::AddPlants(const Ref<Node>& category) {
  AddPlant(category, "Palm", Palm());
  AddPlant(category, "RoseTree", RoseTree());
  AddPlant(category, "Topiary", Topiary());
  AddPlant(category, "Planter", Planter(), {2});
}

}  // namespace sorvane
