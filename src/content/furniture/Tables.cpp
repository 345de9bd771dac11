/*
 * Models tables and registers them as templates that can carry other elements. Both shapes end at
 * the same tabletop height, and AddTable puts the holder node at that height, so a new table has
 * to keep to it or whatever stands on it will float or sink.
 */
#include "content/furniture/Categories.h"
#include "content/furniture/ElementModel.h"
#include "content/furniture/Finishes.h"

namespace sorvane {
namespace {

using namespace Finishes;
using namespace Ornaments;
using namespace Shapes;

/// A whole number, since a saved shop keeps positions rounded.
constexpr float tableTop = 6;

Shape TeaTable() {
  // The profile starts and ends at radius 0, which closes the disc below and above.
  Shape table = Main(Lathe({{0, 5.2F}, {3.9F, 5.3F}, {4.2F, 5.65F}, {3.9F, tableTop}, {0, tableTop}}, 18));
  table += Main(Lathe({{0.5F, 1.4F}, {1, 2.4F}, {0.4F, 3.8F}, {0.5F, 4.8F}, {1.3F, 5.3F}}, 8, 90));
  const Polyline foot =
      Outlines::Spline(Polyline{{0, 1.9F, 0.3F}, {0, 1.5F, 1.6F}, {0, 0.35F, 2.4F}, {0, 0.4F, 3.2F}}, 2);
  table += Metal(Tube(foot, 0.3F, 5).Around(3));
  // The cloth lies 0.03 above the wood, since two faces at one height would flicker.
  return table += Accent(Patch(Outlines::Scalloped(3.2F, 0.45F, 10, 3), tableTop + 0.03F));
}

Shape DisplayTable() {
  Shape table = Main(Block({-4.3F, 5.3F, -4.3F}, {4.3F, tableTop, 4.3F}, 0.25F));
  table += Accent(Block({-3.8F, 3.7F, -3.8F}, {3.8F, 5.3F, 3.8F}));
  table += Metal(Bead(0.35F, {0, 4.5F, -3.95F}).Around(4));
  table += Main(
      Lathe({{0.25F, 0}, {0.45F, 1.4F}, {0.3F, 2}, {0.65F, 3.4F}, {0.6F, 5.3F}}, 6).Move({3.4F, 0, 3.4F}).Around(4));
  table += Main(Recessed(Block({-3.4F, 1.2F, -3.4F}, {3.4F, 1.55F, 3.4F})));
  // The runner stands out 0.06 beyond the top's edge at 4.3 and 0.04 above it, so it shows on all
  // the faces it crosses.
  return table += Accent(Block({-1.8F, 4.4F, -4.36F}, {1.8F, tableTop + 0.04F, 4.36F}));
}

void AddTable(const Ref<Node>& category, std::string name, const Shape& shape) {
  const ElementModel table = ElementModel::Standing(category, std::move(name), shape, {}, Layers::holder);
  table.inspector->isHolderForUpperElement = true;
  table.root->AddChild("HolderForUpperElements", worldUp * tableTop);
  // One spot in front and one behind, the second turned by 180 degrees to face back towards the
  // table.
  table.AddSpots({{{0, 0, -8}, 0}, {{0, 0, 8}, 180}});
  table.AddObstacle();
  table.AddProgressBar();
}

}  // namespace

void Categories::AddTables(const Ref<Node>& category) {
  AddTable(category, "TeaTable", TeaTable());
  AddTable(category, "DisplayTable", DisplayTable());
}

}  // namespace sorvane
