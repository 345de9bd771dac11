/*
 * Models two freestanding showpieces and registers each as a template under the category node it
 * is given. The shape functions only build geometry, part by part in a finish, and AddMonument
 * turns a shape into an element with a spot, an obstacle and a progress bar.
 */
#include "content/furniture/Categories.h"
#include "content/furniture/ElementModel.h"
#include "content/furniture/Finishes.h"
#include "content/furniture/Props.h"

namespace sorvane {
namespace {

using namespace Finishes;
using namespace Ornaments;
using namespace Shapes;

Shape Column() {
  Shape column =
      Main(Block({-3.2F, 0, -3.2F}, {3.2F, 1.6F, 3.2F}, 0.3F) + Block({-2.9F, 13, -2.9F}, {2.9F, 14, 2.9F}, 0.3F));
  column += Accent(Slab(Outlines::Scalloped(2.1F, 0.35F, 12, 2), 13).Facet());
  // The ring is drawn at y 2 and its copy 10.6 higher, at 12.6, just under the capital.
  column += Metal(Torus(2.2F, 0.42F, 12, 4).Move({0, 2, 0}).Repeat(2, {0, 10.6F, 0}));
  column += Main(Lathe({{1.1F, 14}, {0.6F, 14.6F}, {2.1F, 16}}, 10));
  return column += Detail(Props::Bouquet(2.4F, Palette::rose, Colors::white, 14).Move({0, 16.5F, 0}));
}

/// A golden gown on a stepped dais.
Shape Statue() {
  Shape statue = Main(Cylinder(8.8F, 1, 20, 0.3F)) + Accent(Cylinder(6.6F, 2.2F, 20, 0.3F));
  const Outline gown{{5, 2.2F},     {4.6F, 5},  {3.2F, 8.6F},  {1.1F, 11.4F},
                     {1.7F, 13.8F}, {1.5F, 15}, {0.5F, 15.7F}, {0.4F, 16.8F}};
  statue += Metal(Lathe(gown, 16, 90).Deform([](const Vec3& p) {
    // The cosine runs eight times round the body, so the skirt gets eight folds up to 8% deep;
    // from y 10 upwards the factor is exactly 1.
    const float fold = 1 + (p.y < 10 ? 0.08F * std::cos(8 * std::atan2(p.x, p.z)) : 0);
    return Vec3{p.x * fold, p.y, p.z * fold * (p.y > 10 ? 0.75F : 0.95F)};
  }));
  statue += Main(Bead(0.9F, {0, 17.4F, 0})) + Accent(Bow(3.6F).Move({0, 11.4F, -1.2F}));
  return statue += Detail(Blossom(1, Palette::rose).Move({0, 1.15F, 7.6F}).Around(10));
}

void AddMonument(const Ref<Node>& category, std::string name, const Shape& shape, const CellSpan& span) {
  const ElementModel monument = ElementModel::Standing(category, std::move(name), shape, span);
  // The spot takes its x from the middle of the span, so a monument wider than one cell is not
  // approached at its first cell.
  monument.AddSpots({{{span.Center().x, 0, -7.5F}, 0}});
  monument.AddObstacle();
  monument.AddProgressBar();
}

}  // namespace

void Categories::AddStaticElements(const Ref<Node>& category) {
  AddMonument(category, "Column", Column(), {});
  AddMonument(category, "Statue", Statue(), {2, 2});
}

}  // namespace sorvane
