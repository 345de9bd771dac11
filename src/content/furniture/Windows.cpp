/*
 * Models the windows and registers them as wall templates. Each window is an outline for the
 * opening plus a trim of bars, sill and ornaments, all in the space of the opening, with the
 * street toward -z and the room toward +z. AddWindow cuts the wall by the outline and hangs frame
 * and glass on the standing wall, so both go when it is cut down.
 */
#include "content/furniture/Categories.h"
#include "content/furniture/Finishes.h"
#include "content/furniture/WallElementModel.h"
#include "content/shapes/Models.h"
#include "content/street/Greenery.h"

namespace sorvane {
namespace {

using namespace Finishes;
using namespace Ornaments;
using namespace Shapes;

constexpr float sillY = 7.4F;

// An outline centred on its origin has to rise by half its height as well: 8.6 high and raised by
// sillY + 4.3, it has its lower edge at 7.4, on the sill. The arch is raised by sillY alone.
Outline Raised(Outline outline, float y) {
  for (Vec2& point : outline) point.y += y;
  return outline;
}

// Grows by 0.14 on each side of the line between the points, so a bar is 0.28 thick. The first
// point must be the lower left one.
Shape Bar(const Vec2& from, const Vec2& to) { return Main(Block({from - 0.14F, -0.2F}, {to + 0.14F, 0.2F})); }

Shape Sill(float halfWidth) { return Main(Block({-halfWidth, sillY - 0.6F, -1.7F}, {halfWidth, sillY, 1.7F}, 0.2F)); }

/// Tied back on the inside of the wall.
Shape Curtains(float halfWidth, float top) {
  constexpr float width = 3.2F;
  // With a half width of 4.4 the drape moves to x 1.6 - 4.4 = -2.8, which brings its outer edge to
  // the end of the rail; the mirrored copy does the same on the right.
  Shape curtains = Accent(Drape({width, top - 5}, 3, 0.62F).Move({width / 2 - halfWidth, 5, 2.25F}).Mirror());
  return curtains += Metal(Rod({-halfWidth, top, 2.25F}, {halfWidth, top, 2.25F}, 0.2F) +
                           Bead(0.45F, {halfWidth, top, 2.25F}).Mirror());
}

Shape FlowerBox(float halfWidth) {
  Shape box = Accent(Block({-halfWidth, 5, -3.2F}, {halfWidth, 6.9F, -0.7F}, 0.25F));
  return box += Detail(Greenery::Flowers({2 * halfWidth - 0.4F, 2.4F}, 7, 3).Move({0, 6.8F, -2.1F}));
}

void AddWindow(const Ref<Node>& category, std::string name, int width, const Outline& opening, const Shape& trim) {
  WallElementModel window(category, std::move(name), width, opening, WallElementModel::Reach::Sill);
  window.inspector->isWindow = true;
  // The negative inset widens the outline by 0.4, so the frame overlaps the edge of the masonry.
  window.AddFrame(Main(Frame(Outlines::Inset(opening, -0.4F), 0.7F, 2)) + trim, false);
  // AddFrame places its shape itself, but AddMesh does not, so the glass has to go through Placed
  // here.
  AddMesh(window.standing, "Glass", window.Placed(Pane(Fill(opening))), GlassMaterial());
  window.Block(-5.0F * width, 5.0F * width);
}

}  // namespace

void Categories::AddWindows(const Ref<Node>& category) {
  AddWindow(
      category, "CottageWindow", 1, Raised(Outlines::RoundedRectangle({5.8F, 8.6F}, 0), sillY + 4.3F),
      Bar({0, sillY}, {0, 16}) + Bar({-2.9F, 12}, {2.9F, 12}) + Sill(3.7F) + Curtains(4.4F, 17.2F) + FlowerBox(3.4F));

  Shape porthole = Bar({0, 8.4F}, {0, 15.6F}) + Bar({-3.6F, 12}, {3.6F, 12});
  porthole += Accent(Frame(Outlines::Scalloped(4.8F, 0.5F, 10, 3), 0.9F, 1.7F).Move({0, 12, 0}));
  AddWindow(category, "DaisyWindow", 1, Raised(Outlines::Circle(3.5F, 16), 12),
            porthole + Metal(Heart(1.8F, 0.7F).Move({0, 12, 0})));

  Shape arch = Bar({0, sillY}, {0, 14}) + Bar({-3.1F, 14}, {3.1F, 14}) + Bar({-3.1F, 10.7F}, {3.1F, 10.7F}) + Sill(4);
  // The bars are turned about the origin first and moved afterwards, which makes them fan out from
  // the point at y 14.
  for (const float angle : {-45, 0, 45}) arch += Bar({0, 0}, {0, 3}).Turn(Vec3{0, 0, angle}).Move({0, 14, 0});
  arch += Accent(Bow(3.6F).Move({0, 17.5F, 1.3F}).MirrorZ()) + Metal(Bead(0.6F, {0, 14, 0}));
  AddWindow(category, "ArchWindow", 1, Raised(Outlines::Arch({6.2F, 9.7F}, 3.1F, 8), sillY), arch);

  Shape wide = Bar({2.6F, sillY}, {2.6F, 16.4F}).Mirror() + Bar({-7.6F, 13.4F}, {7.6F, 13.4F}) + Sill(8.6F);
  wide += Curtains(9.3F, 17.6F) + Striped(Awning({17, 2, 3.2F}, 9)).Move({0, 18, -0.7F});
  AddWindow(category, "SalonWindow", 2, Raised(Outlines::RoundedRectangle({15.4F, 9}, 0), sillY + 4.5F), wide);
}

}  // namespace sorvane
