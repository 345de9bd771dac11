/*
 * Models furniture that stands with its back to a wall and registers it as templates. Shapes have
 * their back just short of z 0 and grow toward -z, the side on which AddWallPiece puts the spot.
 * AddWallPiece returns the element, and the wash cabinet uses that to become a holder and to
 * receive a separate board with towels.
 */
#include "content/furniture/Categories.h"
#include "content/furniture/ElementModel.h"
#include "content/furniture/Finishes.h"
#include "content/furniture/Props.h"
#include "content/shapes/Models.h"

namespace sorvane {
namespace {

using namespace Finishes;
using namespace Ornaments;
using namespace Shapes;

// The worktop, the foot of the panel behind it and the board with towels all start from this
// height, so they have to share it.
constexpr float cabinetTop = 6.8F;

Shape ShoeShelf() {
  // One colour for each pair of shoes; the loop below runs to 6 and reads one entry a turn, so the
  // two counts must agree.
  constexpr std::array leather = {Palette::rose, Palette::gold,        Color::Hex(0x58BFA5),
                                  Palette::plum, Color::Hex(0xE5484D), Color::Hex(0x7FA8E8)};
  Shape shelf = Main(Portal(Outlines::Arch({9, 16.5F}, 4, 8), 0.6F, 3).Move({0, 0, -1.7F}));
  shelf += Accent(Extrude(Outlines::Arch({8.4F, 16.2F}, 3.8F, 8), 0.3F).Move({0, 0, -0.4F}));
  shelf += Main(Block({-4.7F, 0, -3.9F}, {4.7F, 3.4F, -0.2F}, 0.3F));
  shelf += Metal(Block({-1, 1.6F, -4.1F}, {1, 2, -3.8F}));
  shelf += Main(Block({-4, 6.8F, -3.5F}, {4, 7.2F, -0.4F}).Repeat(2, {0, 3.8F, 0}));
  for (int pair = 0; pair < 6; ++pair) {
    // Even pairs go left and odd ones right, and the integer division picks the level. Pair 3
    // lands at x 1.9 and y 3.4 + 3.8 * 1 = 7.2, the top of the first board; pairs 4 and 5 land at
    // 11, the top of the second.
    shelf += Detail(Props::Shoes(leather[pair]).Move({pair % 2 == 0 ? -1.9F : 1.9F, 3.4F + 3.8F * (pair / 2), -2.2F}));
  }
  return shelf;
}

Shape Vanity() {
  Shape vanity =
      Main(Block({-4.6F, 6, -4.8F}, {4.6F, 6.6F, -0.2F}, 0.25F) + Block({-4.2F, 4.2F, -4.4F}, {4.2F, 6, -0.3F}));
  vanity +=
      Accent(Block({0.3F, 4.5F, -4.6F}, {3.8F, 5.7F, -4.3F}).Mirror()) + Metal(Bead(0.3F, {2, 5.1F, -4.75F}).Mirror());
  vanity += Main(Leg({3.7F, 4.3F, -3.9F}, 0.55F).Repeat(2, {0, 0, 3}).Mirror());
  // The metal heart is larger than the glass, 8.4 against 7.2, and lies behind it, so its edge
  // shows as a rim.
  vanity += Metal(Extrude(Outlines::Heart(8.4F, 24), 0.5F).Move({0, 10.6F, -0.6F}));
  vanity += Detail(Props::LookingGlass(Outlines::Heart(7.2F, 24)).Move({0, 10.7F, -0.9F}));
  vanity += Detail(Props::Bottle(2.2F, Palette::rose).Move({-3, 6.6F, -2.6F}));
  vanity += Detail(Props::Bottle(1.6F, Palette::mint).Move({-1.7F, 6.6F, -3.4F}));
  return vanity += Detail(Props::HatBox(1, 1, Color::Hex(0xC9A2F0), Colors::white).Move({2.8F, 6.6F, -2.8F}));
}

Shape Fireplace() {
  Shape fire = Main(Block({4, 0, -3.4F}, {7, 9, -0.2F}, 0.3F).Mirror() + Block({-4.2F, 6.6F, -3.2F}, {4.2F, 9, -0.2F}));
  fire += Main(Block({-8, 9, -4.2F}, {8, 10, -0.2F}, 0.35F) + Block({-7.6F, 0, -5.4F}, {7.6F, 0.6F, -0.2F}, 0.25F));
  fire += Accent(Block({4.8F, 1.6F, -3.55F}, {6.2F, 7.8F, -3.3F}).Mirror());
  fire += Metal(Heart(1.8F, 0.3F).Move({0, 7.8F, -3.3F}));
  // The dark back of the hearth is a little larger than the gap between the pillars at 4 and the
  // lintel at 6.6, so its edges disappear inside them and no slit remains.
  fire += Detail(Block({-4.1F, 0.5F, -1}, {4.1F, 6.7F, -0.3F}), Color::Hex(0x6B4460));
  fire += Detail(Rod({-2.6F, 1.2F, -2.8F}, {2.6F, 1.2F, -2.4F}, 0.6F), Color::Hex(0xA9795F));
  // Shared by the fire and the candles. It is const, so each use copies it before moving or
  // scaling.
  const Shape flame =
      Lathe({{0.3F, 0}, {1, 0.9F}, {0.7F, 2}, {0, 3.6F}}, 6, 90).Gradient(Color::Hex(0xFFF0A0), Color::Hex(0xFF7A4D));
  // One full flame in the middle and a smaller one on each side, at x 1.5 and -1.5.
  fire += Detail(Shape(flame).Move({0, 1.4F, -2.4F}) + Shape(flame).Scale(0.7F).Move({1.5F, 1.4F, -2.6F}).Mirror());
  const Outline canvas = Outlines::RoundedRectangle({7, 7.4F}, 0);
  Shape picture = Metal(Frame(canvas, 0.6F, 0.7F)) + Accent(Fill(canvas).TwoSided());
  // Set 0.06 in front of the canvas, so that the two flat fills do not flicker.
  picture += Detail(Fill(Frock(5)).Move({0, 0, -0.06F}), Palette::cream);
  fire += picture.Move({0, 13.7F, -0.7F});
  Shape candle = Metal(Lathe({{0.7F, 0}, {0.18F, 0.5F}, {0.45F, 1.9F}}, 6)) +
                 Detail(Lathe({{0.26F, 1.8F}, {0.26F, 3.8F}, {0, 3.9F}}, 5));
  // Scaled before it is moved, so the flame still starts at 3.9, the tip of the candle.
  candle += Detail(Shape(flame).Scale(0.25F).Move({0, 3.9F, 0}));
  // The mantelpiece ends at y 10, and the candles stand on it, one at each end.
  return fire += candle.Move({5.8F, 10, -2.2F}).Mirror();
}

Shape WashCabinet() {
  Shape cabinet = Main(Block({-4.4F, 0.9F, -6}, {4.4F, 6.2F, -0.2F}, 0.25F));
  cabinet += Main(Leg({3.7F, 1, -5.3F}, 0.5F).Repeat(2, {0, 0, 4.4F}).Mirror());
  cabinet += Detail(Block({-4.7F, 6.2F, -6.3F}, {4.7F, cabinetTop, -0.2F}, 0.2F));
  cabinet +=
      Accent(Block({0.25F, 1.6F, -6.2F}, {3.8F, 5.5F, -5.9F}).Mirror()) + Metal(Bead(0.32F, {0.9F, 4, -6.4F}).Mirror());
  const Outline round = Outlines::Circle(3, 16);
  cabinet += Accent(Extrude(Outlines::Arch({8.4F, 10}, 4.2F, 8), 0.4F).Move({0, cabinetTop, -0.45F}));
  return cabinet += (Metal(Frame(round, 0.35F, 0.5F)) + Detail(Props::LookingGlass(round))).Move({0, 12.8F, -0.8F});
}

// The spot is centred on the body's bounds rather than on the origin, so a piece that covers two
// cells is approached at its middle. The result can be ignored when the piece needs nothing more.
ElementModel AddWallPiece(const Ref<Node>& category, std::string name, const Shape& shape, int width = 1,
                          int layer = Layers::element) {
  ElementModel piece = ElementModel::AgainstWall(category, std::move(name), shape, width, layer);
  piece.AddSpots({{{piece.BodyBounds().Center().x, 0, -5}, 0}});
  piece.AddObstacle();
  piece.AddProgressBar();
  return piece;
}

/// Towels lie on a board where the basin will go.
void AddWashCabinet(const Ref<Node>& category) {
  const ElementModel cabinet = AddWallPiece(category, "WashCabinet", WashCabinet(), 1, Layers::holder);
  cabinet.inspector->isHolderForUpperElement = true;
  cabinet.inspector->isHolderForSink = true;
  cabinet.root->AddChild("HolderForUpperElements", worldUp);
  Shape board = Block({-2.6F, 0, -1.9F}, {2.6F, 0.3F, 1.9F}, 0.12F).Paint(Color::Hex(0xE9BE8F));
  // Lifted by the thickness of the board, so the towels rest on it once both are moved to the
  // worktop.
  board += Props::FoldedClothes(3, 0).Move({0, 0.3F, 0});
  // A mesh of its own on the model, not part of the cabinet's shape, so the node "board" can be
  // handled apart from the cabinet.
  AddMesh(cabinet.model, "board", board.Move({0, cabinetTop, -3.4F}), Materials().back());
}

}  // namespace

void Categories::AddWallPieces(const Ref<Node>& category) {
  AddWallPiece(category, "ShoeShelf", ShoeShelf());
  AddWallPiece(category, "Vanity", Vanity());
  // The mantelpiece is 16 wide, so this is the one piece here that takes two cells.
  AddWallPiece(category, "Fireplace", Fireplace(), 2);
  AddWashCabinet(category);
}

}  // namespace sorvane
