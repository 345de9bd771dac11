/*
 * Models street furniture mostly from lathed profiles, blocks and extrusions, with each function
 * returning one finished shape. Parts are painted before they are joined, because Paint colours
 * the whole shape it is called on. Mirroring and repeating follow the same rule: what must appear
 * only once is added afterwards. Bunting alone writes its vertices and triangles directly.
 */
#include "content/street/StreetFurniture.h"

#include <array>

#include "content/Palette.h"
#include "content/shapes/Ornaments.h"

namespace sorvane::StreetFurniture {
namespace {

using namespace Shapes;

constexpr Color iron = Color::Hex(0x4F8F88);
constexpr Color timber = Color::Hex(0xE9B98A);
constexpr Color stone = Color::Hex(0xFBF0E6);
constexpr Color water = Color::Hex(0x8FD8F0);

}  // namespace

Shape Lamp() {
  Shape lamp = Lathe({{1.3F, 0}, {1.1F, 2.6F}, {0.45F, 4}, {0.35F, 19}, {1.1F, 20}}, 6).Paint(iron);
  // The glass is open at both ends. The pole's collar closes it below, and the cap starts 0.1
  // lower than the glass ends.
  lamp += Lathe({{1, 20}, {1.7F, 23.4F}}, 6).Gradient(Color::Hex(0xFFE08A), Color::Hex(0xFFFBE6));
  return lamp += Lathe({{2.3F, 23.3F}, {0.6F, 25}, {0, 26.4F}}, 6).Paint(iron);
}

Shape Bench() {
  Shape bench = Block({-7, 3.6F, -2.2F}, {7, 4.3F, -0.3F}).Repeat(2, {0, 0, 2.2F});
  bench += Block({-7, 5.2F, 2}, {7, 6.7F, 2.6F}).Repeat(2, {0, 1.9F, 0.3F});
  const Outline end{{-2.2F, 0}, {-1.4F, 0},   {-1, 2.6F},   {1.8F, 2.6F}, {2.4F, 0},
                    {3.2F, 0},  {3.4F, 8.8F}, {2.7F, 8.8F}, {2.2F, 3.6F}, {-2.2F, 3.6F}};
  // The boards are painted before the iron ends join them. The outline is drawn from the side, so
  // turning it lays its x along the bench's depth.
  return bench.Paint(timber) += Extrude(end, 0.8F).Turn(Vec3{0, -90, 0}).Move({5.6F, 0, 0}).Mirror().Paint(iron);
}

Shape PostBox() {
  Shape box = Lathe({{2.1F, 0}, {1.8F, 1}, {1.8F, 8}, {2.3F, 8.2F}, {1.6F, 9.4F}, {0, 9.9F}}, 10).Paint(Palette::rose);
  // The body's radius is 1.8, so these blocks stand out by 0.1 and their backs are buried inside
  // it.
  box += Block({-1, 6.4F, -1.9F}, {1, 7, -1}).Paint(Palette::plum);
  return box += Block({-0.9F, 3.6F, -1.9F}, {0.9F, 5.2F, -1}).Paint(Palette::cream);
}

Shape SandwichBoard() {
  Shape board = Extrude(Outlines::Arch({5.6F, 8}, 1.6F, 4), 0.4F).Paint(timber);
  board += Fill(Outlines::Arch({4.5F, 6}, 1.2F, 4)).Move({0, 1.4F, -0.25F}).Paint(Palette::plum);
  board += Fill(Ornaments::Frock(4.2F)).Move({0, 4.2F, -0.3F}).Paint(Palette::blush);
  // Tilted by 14 degrees, a board 8 high leans over by about 1.9, so after the shift of 2 the
  // mirrored pair nearly meets at the top. The balloons come later and are not mirrored.
  board.Turn(Vec3{14, 0, 0}).Move({0, 0, -2}).MirrorZ();

  const std::pair<Vec3, Color> balloons[] = {{{-4.6F, 11.4F, 0.4F}, Palette::mint},
                                             {{-2.8F, 13.4F, 1.4F}, Palette::rose},
                                             {{-2.2F, 10.8F, -1}, Palette::gold}};
  for (const auto& [at, color] : balloons) {
    // Each string ends at the balloon's centre, so its uncapped end is hidden.
    board += Tube({{-2.6F, 6.4F, 0}, at}, 0.06F, 3, {.caps = false});
    board += Ellipsoid({1.4F, 1.7F, 1.4F}, 9, 6).Move(at).Gradient(color, Lightened(color, 0.35F));
  }
  return board;
}

Shape Fountain(float radius) {
  Shape fountain = Lathe({{1, 0}, {1, 0.24F}, {0.94F, 0.29F}, {0.86F, 0.29F}, {0.84F, 0.15F}}, 16).Paint(stone);
  fountain += Lathe({{0.16F, 0.15F}, {0.08F, 0.5F}, {0.4F, 0.7F}, {0.44F, 0.8F}, {0.37F, 0.8F}}, 10).Paint(stone);
  // The profile runs from rim to centre, so Loft's v is 0 at the edge and 1 in the middle, where
  // the water is lightest. The disc starts at 0.86, just inside the basin's wall, and covers its
  // open floor.
  fountain += Lathe({{0.86F, 0.2F}, {0, 0.2F}}, 16).Paint([](const Vertex& vertex) {
    return Lightened(water, 0.5F * vertex.uv.y);
  });
  fountain += Lathe({{0.38F, 0.79F}, {0.05F, 0.8F}, {0.04F, 1.05F}, {0.17F, 1.1F}, {0.13F, 1.24F}, {0, 1.28F}}, 8)
                  .Gradient(water, Colors::white);
  // The jet leaves the upper bowl at 0.8 and ends at 0.2, the level of the water in the basin.
  const Polyline jet{{0.4F, 0.8F, 0}, {0.54F, 0.72F, 0}, {0.62F, 0.5F, 0}, {0.65F, 0.2F, 0}};
  fountain += Tube(jet, 0.025F, 3, {.caps = false}).Around(6).Paint(Lightened(water, 0.55F));
  return fountain.Scale(radius);
}

Shape CafeTable(const Color& parasol) {
  Shape table = Lathe({{1.6F, 0}, {0.3F, 0.8F}, {0.3F, 6}, {3.6F, 6.2F}, {3.6F, 6.7F}, {0.2F, 6.7F}, {0.2F, 16}}, 8);
  // Mirror acts on the stool before it joins the table, which gives one on each side.
  table += Lathe({{1.3F, 0}, {0.6F, 2}, {1.8F, 3.4F}, {1.7F, 4}, {0, 4.2F}}, 7).Move({6, 0, 0}).Paint(parasol).Mirror();
  return table += Ornaments::Parasol(8, 4, 10).Painted(parasol, Colors::white).Move({0, 15, 0});
}

Shape Bunting(const Vec3& from, const Vec3& to) {
  constexpr std::array colors = {Palette::rose, Colors::white, Palette::mint, Palette::gold};
  constexpr float flagWidth = 3;
  constexpr float sag = 3.5F;
  // The count is rounded down and the flags stretch to fill the line: a distance of 10 gives 3
  // flags, each about 3.3 wide. Below 3 there are none, and the loop never divides by zero.
  const int flags = static_cast<int>(distance(from, to) / flagWidth);
  const auto pointAt = [&](float flag) {
    const float share = flag / flags;
    // The parabola is zero at both ends and reaches the full sag of 3.5 at a share of 0.5.
    return Lerp(from, to, share) - worldUp * (4 * sag * share * (1 - share));
  };
  Shape bunting;
  for (int flag = 0; flag < flags; ++flag) {
    const Color color = colors[flag % colors.size()];
    const std::uint32_t first = bunting.AddVertex({pointAt(flag), worldUp, {}, color});
    bunting.AddVertex({pointAt(flag + 1), worldUp, {}, color});
    bunting.AddVertex({pointAt(flag + 0.5F) - worldUp * flagWidth, worldUp, {}, color});
    // The same three vertices are wound both ways, so a flag shows from either side.
    bunting.AddTriangle(first, first + 1, first + 2);
    bunting.AddTriangle(first, first + 2, first + 1);
  }
  return bunting;
}

}  // namespace sorvane::StreetFurniture
