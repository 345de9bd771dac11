/*
 * Builds three rugs as thin slabs with flat pattern pieces stacked on top. Where pieces overlap,
 * the higher layer number shows, since Woven raises it a little further. AddRug makes its element
 * directly and gives it no spots, obstacle or progress bar, just the floorElement flag and a body
 * that casts no shadow.
 */
#include "content/furniture/Categories.h"
#include "content/furniture/ElementModel.h"
#include "content/furniture/Finishes.h"
#include "engine/render/Renderer.h"

namespace sorvane {
namespace {

using namespace Finishes;
using namespace Shapes;

// Thickness of the slab, and so the height of layer 0. Layer 5, the highest in use, lies at 0.245.
constexpr float pile = 0.12F;

/// A part of the pattern, lying on the layers below it.
Shape Woven(const Outline& outline, int layer) { return Patch(outline, pile + 0.025F * layer); }

Shape DaisyRug() {
  Shape rug = Accent(Slab(Outlines::Scalloped(9.6F, 1, 16, 4), pile));
  rug += Main(Woven(Outlines::Circle(7.9F, 32), 1));
  // Petals reach from 1.4 to 5.6, and the disc of radius 1.5 on the layer above hides their inner
  // ends.
  rug += Accent(Woven(Outlines::Ellipse({1.05F, 2.1F}, 10), 2).Move({0, 0, 3.5F}).Around(8));
  rug += Metal(Woven(Outlines::Circle(1.5F, 14), 3));
  return rug += Accent(Woven(Outlines::Circle(0.36F, 6), 2).Move({0, 0, 6.8F}).Around(20));
}

Shape HeartRug() {
  Shape rug = Main(Slab(Outlines::Heart(19.4F, 40), pile)) + Accent(Woven(Outlines::Heart(16.4F, 40), 1));
  rug += Main(Woven(Outlines::Heart(15, 40), 2));
  return rug += Accent(Woven(Outlines::Heart(6.5F, 28), 3)) +
                Metal(Woven(Outlines::Star(1.5F, 0.5F, 4), 4).Move({4.6F, 0, 3.2F}));
}

Shape Runner() {
  Shape rug = Main(Slab(Outlines::RoundedRectangle({27, 8.6F}, 0.4F, 1), pile));
  rug += Metal(Woven(Outlines::RoundedRectangle({25.4F, 7}, 0), 1)) +
         Main(Woven(Outlines::RoundedRectangle({24.6F, 6.2F}, 0), 2));
  // An ellipse of four segments is a diamond.
  Shape medallion =
      Accent(Woven(Outlines::Ellipse({2.7F, 2.4F}, 4), 3)) + Main(Woven(Outlines::Ellipse({1.5F, 1.3F}, 4), 4));
  medallion += Metal(Woven(Outlines::Circle(0.5F, 8), 5));
  rug += medallion.Move({-8.7F, 0, 0}).Repeat(4, {5.8F, 0, 0});
  // Twelve tassels run from z -3.85 to 3.85. They begin at x 13.45, a little inside the slab's
  // edge at 13.5, so that no gap opens between them.
  return rug += Accent(Woven(Outlines::RoundedRectangle({1.3F, 0.4F}, 0), 0)
                           .Move({14.1F, 0, -3.85F})
                           .Repeat(12, {0, 0, 0.7F})
                           .Mirror());
}

void AddRug(const Ref<Node>& category, std::string name, Shape shape, const CellSpan& span) {
  ElementModel rug(category, std::move(name), span.Cells());
  rug.inspector->floorElement = true;
  rug.AddBody(shape.Tint(Colors::white * 1.08F).Move(span.Center()), Layers::element)->Get<Renderer>()->castsShadows =
      false;
}

}  // namespace

void Categories::AddRugs(const Ref<Node>& category) {
  AddRug(category, "DaisyRug", DaisyRug(), {2, 2});
  AddRug(category, "HeartRug", HeartRug(), {2, 2});
  AddRug(category, "Runner", Runner(), {3, 1});
}

}  // namespace sorvane
