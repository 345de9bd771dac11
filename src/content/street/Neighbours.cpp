/*
 * Assembles houses from flat layers, extrusions and blocks. House derives colours, window style,
 * eaves, roof and ground floor from one variety number, then builds either the full model or the
 * much lighter DistantHouse. The body is centred on the origin so that sides and back can be
 * mirrored, and is then moved back by half its depth to bring the front to z = 0. Front pieces are
 * modelled against that plane and join after the move.
 */
#include "content/street/Neighbours.h"

#include <array>

#include "content/Palette.h"
#include "content/shapes/Ornaments.h"
#include "content/street/Greenery.h"

namespace sorvane::Neighbours {
namespace {

using namespace Shapes;

// Leaving 0.6 free on each side keeps houses set `width` apart from touching: there is a gap of
// 1.2 between their walls.
constexpr float half = width / 2 - 0.6F;
constexpr float upperFloor = 19;
constexpr Color trim = Color::Hex(0xFFFBF5);

struct Scheme {
  Color wall;
  Color roof;
  Color accent;
};

constexpr std::array<Scheme, 7> schemes{{
    {Color::Hex(0xFFE3A8), Color::Hex(0xE98A73), Color::Hex(0x5DB8A6)},
    {Color::Hex(0xBFE3F5), Color::Hex(0x7C8FC9), Color::Hex(0xF2869F)},
    {Color::Hex(0xFBC9D3), Color::Hex(0x9B6A9A), Color::Hex(0xE8638C)},
    {Color::Hex(0xBDE8D3), Color::Hex(0xE59A84), Color::Hex(0xF2B84B)},
    {Color::Hex(0xDCCBF2), Color::Hex(0x6FA9B5), Color::Hex(0x9A6FD0)},
    {Color::Hex(0xFFCFB0), Color::Hex(0xC9707E), Color::Hex(0x6FA3E0)},
    {Color::Hex(0xFFF3E0), Color::Hex(0x74B7A4), Color::Hex(0xEE7B6A)},
}};

Outline Rectangle(float across, float high) {
  return {{-across / 2, 0}, {across / 2, 0}, {across / 2, high}, {-across / 2, high}};
}

/// Flat parts lie on the wall in layers.
Shape Layer(const Outline& outline, int layer, const Color& color) {
  // Higher layers lie further out, towards -z: layer 2 is at -0.3, so it covers layer 1 at -0.15.
  return Fill(outline).Move({0, 0, -0.15F * layer}).Paint(color);
}

Shape Glazing(const Outline& outline) {
  Shape glass = Layer(outline, 2, {}).Gradient(Color::Hex(0xD9F1FB), Color::Hex(0x86B8DE));
  // The negative inset grows the outline by 0.7, and the trim behind the glass shows as a frame.
  return glass += Layer(Outlines::Inset(outline, -0.7F), 1, trim);
}

Shape Window(const Scheme& scheme, bool arched, bool plain) {
  Shape window = Glazing(arched && !plain ? Outlines::Arch({5, 8.4F}, 2.5F, 4) : Rectangle(5, 7.6F));
  if (plain) return window;
  window += Layer(Rectangle(0.5F, 7.8F), 3, trim) + Layer(Rectangle(5, 0.5F), 3, trim).Move({0, 4.4F, 0});
  // The shutters are one wide panel between the wall and the frame. It is 10.2 wide against the
  // frame's 6.4, so 1.9 shows on each side.
  if (!arched) window += Layer(Rectangle(10.2F, 7.8F), 0, scheme.accent).Move({0, 0, -0.07F});
  return window += Quad({-3.6F, -1.3F, -1.2F}, {-3.6F, -0.1F, 0}, {3.6F, -0.1F, 0}, {3.6F, -1.3F, -1.2F}).Paint(trim);
}

Shape Door(const Scheme& scheme) {
  const Outline outline = Outlines::Arch({7, 14.6F}, 3.2F, 4);
  Shape door = Layer(Outlines::Inset(outline, -0.9F), 1, trim) + Layer(outline, 2, scheme.accent);
  door += Layer(Outlines::Circle(1.6F, 6), 3, Palette::sky).Move({0, 10.4F, 0});
  return door += Block({-5, 0, -2.4F}, {5, 0.9F, 0}).Paint(trim);
}

Shape ShopFront(const Scheme& scheme) {
  Shape front = Door(scheme).Move({12.4F, 0, 0}) + Glazing(Rectangle(21, 10)).Move({-5.6F, 4, 0});
  // The bars stand at -9.1 and -2.1 and divide the 21 of glass into three panes of 7.
  front += Layer(Rectangle(0.6F, 10), 3, trim).Move({-9.1F, 4, 0}).Repeat(2, {7, 0, 0});
  return front += Ornaments::Awning({24, 3.6F, 5.4F}, 7).Painted(scheme.accent, trim).Move({-5.6F, 18, 0});
}

Shape HomeFront(const Scheme& scheme, bool arched) {
  Shape front = Window(scheme, arched, false).Move({12.2F, 6.4F, 0});
  front += Greenery::Hedge(10).Scale({1, 0.8F, 1}).Move({12.2F, 0, -2});
  // The door joins after Mirror, so there is only one between the two windows.
  return front.Mirror() += Door(scheme);
}

/// Two slopes over a ridge that runs along z.
Shape Gable(const Scheme& scheme, float across, float along, float rise) {
  const float reach = across / 2;
  Shape roof = Extrude({{-reach, 0}, {reach, 0}, {0, rise}}, along).Paint(scheme.wall);
  // The eaves continue the slope 1.6 beyond the wall. With a reach of 18.9 and a rise of 13 they
  // drop by 1.1, so the roof's underside stays in line with the gable.
  const Vec2 eaves{reach + 1.6F, -1.6F * rise / reach};
  const Vec2 thick{0, 1.6F};
  const Vec2 ridge{0, rise};
  roof += Extrude({eaves, eaves + thick, ridge + thick, ridge}, along + 3)
              .Mirror()
              .Gradient(Shaded(scheme.roof, 0.07F), Lightened(scheme.roof, 0.14F));
  return roof += Glazing(Outlines::Circle(2, 6)).Move({0, rise * 0.36F, -along / 2}).MirrorZ();
}

Shape Mansard(const Scheme& scheme) {
  const auto ring = [](float inset, float y) {
    return Outlines::Level(Outlines::RoundedRectangle(Vec2{2 * half, depth} - 2 * inset, 0), y);
  };
  // Facet gives the bands flat faces, where Loft alone would shade them as one rounded surface.
  Shape roof = Loft({ring(-1, 0), ring(3.4F, 9), ring(14, 11)}).Facet();
  // Subtracting 28 is an inset of 14 on each side, which matches the top ring and closes the roof.
  roof += Patch(Outlines::RoundedRectangle(Vec2{2 * half, depth} - 28.0F, 0), 11);
  roof.Gradient(Shaded(scheme.roof, 0.05F), Lightened(scheme.roof, 0.14F));
  Shape dormer = Block({-3, 0, 0}, {3, 6.6F, 5}).Paint(trim) + Glazing(Rectangle(3.6F, 4)).Move({0, 1.4F, 0});
  return roof += dormer.Move({8, 1, -depth / 2}).Mirror();
}

Shape Roof(const Scheme& scheme, int kind) {
  // Kind 0 turns its gable to the street. The last case swaps width and depth and turns by 90
  // degrees, so its ridge runs along the front.
  Shape roof = kind == 0   ? Gable(scheme, 2 * half - 1, depth, 13)
               : kind == 1 ? Mansard(scheme)
                           : Gable(scheme, depth, 2 * half - 2, 11).Turn(Vec3{0, 90, 0});
  roof += Block({9, 2, 3}, {13, 14, 7}).Paint(Shaded(scheme.wall, 0.05F));
  return roof += Block({8.5F, 13.6F, 2.5F}, {13.5F, 14.8F, 7.5F}).Paint(trim);
}

/// The same outline and colours in a tenth of the triangles.
Shape DistantHouse(const Scheme& scheme, float eaves, bool gableInFront) {
  const Vec2 size = gableInFront ? Vec2{2 * half, depth} : Vec2{depth, 2 * half};
  const Outline gable{{size.x / 2, eaves}, {0, eaves + 12}, {-size.x / 2, eaves}};
  Outline end = Rectangle(size.x, eaves);
  // The corners run from bottom left to bottom right, top right and top left. Inserting the ridge
  // at index 3 puts it between the upper two and makes a pentagon.
  end.insert(end.begin() + 3, gable[1]);
  Shape house = Fill(end).Move({0, 0, -size.y / 2}).MirrorZ();
  house += Fill(Rectangle(size.y, eaves)).Move({0, 0, -size.x / 2}).MirrorZ().Turn(Vec3{0, 90, 0});
  house.Paint(scheme.wall);
  // The roof line is an open strip, so Loft must not join its ends. It overhangs the walls by 1 at
  // each end.
  house += Loft({Outlines::Upright(gable, size.y / 2 + 1), Outlines::Upright(gable, -size.y / 2 - 1)}, false)
               .Facet()
               .Paint(scheme.roof);
  // The body was built with its gables on z, so a house with its ridge along the street is turned
  // before the windows are added.
  house.Turn(Vec3{0, gableInFront ? 0 : 90, 0});

  const Shape column =
      Layer(Rectangle(5.6F, 8), 2, {}).Gradient(trim, Color::Hex(0x86B8DE)).Move({0, 6.4F, 0}).Repeat(2, {0, 15.6F, 0});
  house += Shape(column).Move({-12, 0, -depth / 2}).Repeat(3, {12, 0, 0}).MirrorZ();
  // Layer 4 hides the lower middle window behind the door.
  house += Layer(Rectangle(7, 14.6F), 4, scheme.accent).Move({0, 0, -depth / 2});
  return house += Shape(column).Turn(Vec3{0, 90, 0}).Move({-half, 0, 0}).Mirror();
}

}  // namespace

Shape House(int variety, bool distant) {
  // Colours repeat after 7 varieties, while the other choices depend on the remainders by 2, 3 and
  // 4 and repeat after 12.
  const Scheme& scheme = schemes[variety % schemes.size()];
  const bool arched = variety % 4 < 2;
  // Successive varieties get eaves at 32, 36 and 34, so neighbours in sequence differ in height.
  const float eaves = 32 + 2.0F * (variety * 5 % 3);

  if (distant) return DistantHouse(scheme, eaves, variety % 3 == 0).Move({0, 0, depth / 2});

  Shape house =
      Slab(Outlines::RoundedRectangle({2 * half, depth}, 0), eaves).Paint(scheme.wall).Darken(0, eaves, 0.08F);
  house += Roof(scheme, variety % 3).Move({0, eaves, 0});
  const Shape plain = Window(scheme, false, true).Move({0, 6.4F, 0}).Repeat(2, {0, 15.6F, 0});
  // Turn and Move change the shape they are called on, so each use starts from a copy.
  house += Shape(plain).Turn(Vec3{0, 90, 0}).Move({-half, 0, 0}).Mirror();
  const Shape back = Shape(plain).Turn(Vec3{0, 180, 0}).Move({9, 0, depth / 2}).Mirror();

  // The two bands lie at the upper floor and 0.4 below the eaves: at 19 and 31.6 for eaves of 32.
  house += back + Box({2 * half + 1, 1, depth + 1})
                      .Move({0, upperFloor, 0})
                      .Repeat(2, {0, eaves - upperFloor - 0.4F, 0})
                      .Paint(trim);
  house.Move({0, 0, depth / 2});
  house += Window(scheme, arched, false).Move({-12.2F, 22, 0}).Repeat(3, {12.2F, 0, 0});
  return house += variety % 2 == 0 ? ShopFront(scheme) : HomeFront(scheme, arched);
}

}  // namespace sorvane::Neighbours
