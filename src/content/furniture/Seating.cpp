/*
 * Builds a pouf, a chair and a sofa and adds them to a category. Their legs are modelled once and
 * copied by turning or mirroring. AddSeat gives an element a single spot in front of its span,
 * with an obstacle and a progress bar.
 */
#include "content/furniture/Categories.h"
#include "content/furniture/ElementModel.h"
#include "content/furniture/Finishes.h"

namespace sorvane {
namespace {

using namespace Finishes;
using namespace Ornaments;
using namespace Shapes;

Shape Pouf() {
  Shape pouf = Main(Lathe({{2.9F, 1.4F}, {3.3F, 2.2F}, {3.3F, 3.6F}, {2.6F, 4.6F}, {1, 4.8F}, {0, 4.4F}}, 16));
  pouf += Accent(Torus(3.25F, 0.2F, 16, 4).Move({0, 1.7F, 0}).Repeat(2, {0, 2.1F, 0}));
  pouf += Accent(Bead(0.55F).Scale({1, 0.6F, 1}).Move({0, 4.6F, 0}));
  return pouf += Metal(Leg({1.7F, 1.6F, 1.7F}, 0.45F).Around(4));
}

/// Its back is a fan of padded ribs.
Shape ShellChair() {
  Shape chair = Main(Lathe({{3.2F, 2}, {3.7F, 2.6F}, {3.7F, 3.6F}, {0, 3.6F}}, 14));
  chair += Accent(Lathe({{3.1F, 3.5F}, {3.2F, 4.2F}, {2.4F, 4.8F}, {0, 5}}, 14).Move({0, 0, -0.4F}));
  for (int rib = -3; rib <= 3; ++rib) {
    // The fan is tallest in the middle: 4.3 for rib 0, 2.77 for ribs -3 and 3.
    const float height = 4.3F - 0.17F * rib * rib;
    // The order matters: raised by its own height, the rib stands on the origin and tilts from its
    // foot; moved out to 2.9, it then swings about the chair's axis, up to 81 degrees either way.
    // In C++ -3 % 2 is -1, so the comparison with 0 sorts negative ribs correctly too.
    chair += Main(Recessed(Ellipsoid({1.35F, height, 0.85F}, 7, 6), rib % 2 == 0 ? 0 : 0.05F)
                      .Move({0, height, 0})
                      .Turn(Vec3{11, 0, 0})
                      .Move({0, 2.2F, 2.9F})
                      .Turn(Vec3{0, rib * 27, 0}));
  }
  return chair += Metal(Leg({1.9F, 2.2F, 1.9F}, 0.45F).Around(4));
}

Shape Sofa() {
  Shape sofa = Main(Block({-8, 1.3F, -3.2F}, {8, 3.4F, 3.2F}, 0.6F));
  Outline back = Outlines::Spline(
      Outline{{8, 7}, {6.4F, 8.6F}, {3.4F, 8.9F}, {0, 10.2F}, {-3.4F, 8.9F}, {-6.4F, 8.6F}, {-8, 7}}, 2);
  // The lower corners come in after the smoothing, so that they stay sharp, and in the order that
  // carries the outline on around.
  back.insert(back.end(), {{-8, 2}, {8, 2}});
  sofa += Main(Extrude(back, 1.9F, 0.6F).Move({0, 0, 2.6F}));
  sofa += Main(Block({7, 1.6F, -3.4F}, {9.3F, 6.6F, 3.3F}, 1.1F, 2).Mirror());
  // Starting at 0.05 leaves a seam of 0.1 between the cushion and its mirror image.
  sofa += Main(Block({0.05F, 3.2F, -3.5F}, {7, 4.8F, 2}, 0.65F).Mirror());
  sofa += Accent(Extrude(Outlines::Heart(4, 12), 1.4F, 0.45F).Turn(Vec3{18, -15, 0}).Move({-4.6F, 6.3F, 0.7F}));
  sofa += Accent(RoundedBox({3.6F, 3.6F, 1.3F}, 0.62F).Turn(Vec3{20, 15, 8}).Move({4.7F, 6.3F, 0.7F}));
  return sofa += Metal(Leg({7.6F, 1.6F, 2.4F}, 0.5F).Mirror().MirrorZ());
}

void AddSeat(const Ref<Node>& category, std::string name, const Shape& shape, const CellSpan& span = {}) {
  const ElementModel seat = ElementModel::Standing(category, std::move(name), shape, span);
  seat.AddSpots({{span.Center() - worldForward * 7.5F}});
  seat.AddObstacle();
  seat.AddProgressBar();
}

}  // namespace

void Categories::AddSeating(const Ref<Node>& category) {
  AddSeat(category, "Pouf", Pouf());
  AddSeat(category, "ShellChair", ShellChair());
  AddSeat(category, "Sofa", Sofa(), {2});
}

}  // namespace sorvane
