/*
 * Builds three mirrors and adds them to a category. Framed puts frame, glass and back around an
 * upright outline that looks towards -z, and the shape functions then tilt, lift and trim the
 * result. AddMirror sets the isMirror flag, adds spots, an obstacle and a progress bar, and puts a
 * QueueManager on the root.
 */
#include "content/furniture/Categories.h"
#include "content/furniture/ElementModel.h"
#include "content/furniture/Finishes.h"
#include "content/furniture/Props.h"
#include "simulation/customers/QueueManager.h"

namespace sorvane {
namespace {

using namespace Finishes;
using namespace Ornaments;
using namespace Shapes;

/// Glass in a frame, with a plain back.
Shape Framed(const Outline& outline, float border, Shape (*finish)(Shape)) {
  // Insetting by less than the border tucks the glass under the frame: a border of 0.6 insets by
  // 0.48, which leaves 0.12 covered.
  const Outline inside = Outlines::Inset(outline, border * 0.8F);
  return finish(Frame(outline, border, 0.7F)) + Detail(Props::LookingGlass(inside).Move({0, 0, -0.1F})) +
         Accent(Fill(inside).Flip().Move({0, 0, 0.2F}));
}

Shape ChevalMirror() {
  Shape mirror = Framed(Outlines::Ellipse({3.3F, 6.8F}, 20), 0.6F, Metal) + Accent(Bow(3.8F).Move({0, 6.8F, -0.4F}));
  // Tilted first and lifted second, so that the glass leans about its own middle instead of
  // swinging forward about the floor.
  mirror.Turn(Vec3{7, 0, 0}).Move({0, 9.2F, 0});
  Shape post = Main(Lathe({{0.5F, 1}, {0.32F, 3}, {0.32F, 8.4F}, {0.55F, 9.2F}, {0.2F, 10.2F}}, 6));
  post += Main(Tube(Outlines::Upright(Outlines::Arc({}, {2.4F, 1.4F}, 0, 180, 5)), 0.36F, 5).Turn(Vec3{0, 90, 0}));
  post += Metal(Bead(0.5F, {0, 10.5F, 0}));
  return mirror += post.Move({3.8F, 0, 0}).Mirror() + Main(Rod({-3.8F, 1.4F, 0}, {3.8F, 1.4F, 0}, 0.28F));
}

Shape TripleMirror() {
  Shape mirror = Framed(Outlines::Arch({4.8F, 15.5F}, 2.4F, 6), 0.5F, Main).Move({0, 0.7F, 2.2F});
  // Shifting the wing by half its width puts its inner edge on the axis, so the turn works as a
  // hinge. The next move takes that edge to x 2.4, half the width of the centre glass.
  mirror += Framed(Outlines::Arch({3.2F, 13}, 1.6F, 5), 0.45F, Main)
                .Move({1.6F, 0.7F, 0})
                .Turn(Vec3{0, 42, 0})
                .Move({2.4F, 0, 2.2F})
                .Mirror();
  mirror += Accent(Slab(Outlines::Ellipse({4.9F, 3.4F}, 16), 0.8F, 0.25F).Move({0, 0, 0.4F}));
  return mirror += Metal(Heart(2.2F, 0.6F).Move({0, 16.9F, 2.2F}));
}

Shape StarMirror() {
  Shape mirror = Framed(Outlines::RoundedRectangle({8.4F, 14.4F}, 1.4F), 1.3F, Accent).Move({0, 8.6F, 0});
  mirror +=
      Detail(Sphere(0.5F, 5, 3).Move({3.55F, 3.2F, -0.6F}).Repeat(5, {0, 2.7F, 0}).Mirror(), Color::Hex(0xFFFBD8));
  mirror += Metal(Extrude(Outlines::Star(2.1F, 1, 5), 1, 0.2F).Move({0, 16.4F, -0.1F}));
  return mirror += Main(Block({-4.7F, 0, -2}, {4.7F, 1.5F, 2}, 0.45F));
}

void AddMirror(const Ref<Node>& category, std::string name, const Shape& shape) {
  ElementModel mirror = ElementModel::Standing(category, std::move(name), shape);
  mirror.inspector->isMirror = true;
  // The farther spots stand to either side and are turned back to the glass: 4.5 across at 12.5
  // away asks for about 20 degrees.
  mirror.AddSpots({{{0, 0, -7.5F}, 0}, {{4.5F, 0, -12.5F}, -20}, {{-3.5F, 0, -14}, 15}});
  mirror.AddObstacle();
  mirror.AddProgressBar();
  mirror.root->Add<QueueManager>();
}

}  // namespace

void Categories::AddMirrors(const Ref<Node>& category) {
  AddMirror(category, "ChevalMirror", ChevalMirror());
  AddMirror(category, "TripleMirror", TripleMirror());
  AddMirror(category, "StarMirror", StarMirror());
}

}  // namespace sorvane
