/*
 * Models the storage furniture and registers it as templates. Two constants say where the boards
 * lie; the boards, the goods shown on them and the box places are all derived from these, so they
 * shift together. AddShelf wraps a finished shape in an element and gives it a row of box nodes
 * that start inactive.
 */
#include "content/furniture/Categories.h"
#include "content/furniture/ElementModel.h"
#include "content/furniture/Finishes.h"
#include "content/furniture/Props.h"
#include "content/vehicles/Vehicles.h"

namespace sorvane {
namespace {

using namespace Finishes;
using namespace Ornaments;
using namespace Shapes;

// The top face of the lowest board, not its middle. With the spacing below, the tops lie at 1.6, 6
// and 10.4.
constexpr float firstBoardY = 1.6F;
constexpr float boardSpacing = 4.4F;

Shape Boards(float halfWidth, int count) {
  return Block({-halfWidth, firstBoardY - 0.5F, -2.4F}, {halfWidth, firstBoardY, 2.4F})
      .Repeat(count, {0, boardSpacing, 0});
}

// Boards count from 0, so board 2 puts the prop's origin at 1.6 + 2 * 4.4 = 10.4. A prop has to be
// modelled with its foot at y 0 to rest there.
Shape OnBoard(Shape prop, int board, float x) {
  return Detail(prop.Move({x, firstBoardY + board * boardSpacing, -0.4F}));
}

Shape BoxShelf() {
  Shape shelf = Main(Boards(4.3F, 3) + Block({3.8F, 0, 1.9F}, {4.5F, 13, 2.6F}).Mirror().MirrorZ());
  shelf += Accent(Bead(0.55F, {4.15F, 13.4F, 2.25F}).Mirror().MirrorZ());
  shelf += Accent(Block({-3.9F, 1.2F, 2.1F}, {3.9F, 12.2F, 2.3F}));
  shelf += OnBoard(Props::GiftBox({3.2F, 2.8F, 3.2F}, Color::Hex(0xE9BE8F), Palette::cream), 0, -1.9F);
  shelf += OnBoard(Props::GiftBox({3, 2.2F, 3.2F}, Palette::mint, Colors::white), 0, 1.8F);
  shelf += OnBoard(Props::FoldedClothes(4, 0), 1, -1.8F);
  shelf += OnBoard(Props::HatBox(1.5F, 2.4F, Palette::cream, Palette::rose), 1, 1.9F);
  shelf += OnBoard(Props::HatBox(1.7F, 2.6F, Color::Hex(0xC9A2F0), Colors::white), 2, -1.6F);
  return shelf += OnBoard(Props::GiftBox({2.6F, 1.9F, 2.8F}, Palette::rose, Palette::gold), 2, 2);
}

Shape Cupboard() {
  Shape cupboard = Main(Portal(Outlines::Arch({9.2F, 18}, 4.2F, 10), 0.7F, 5) + Boards(4, 3));
  cupboard += Accent(Extrude(Outlines::Arch({8.4F, 17.6F}, 3.9F, 10), 0.3F).Move({0, 0, 2.2F}));
  // This closed base reaches up to 5.7 and swallows board 0, which is why the goods below start at
  // board 1.
  cupboard += Main(Block({-4.8F, 0, -2.7F}, {4.8F, 5.7F, 2.6F}, 0.25F));
  cupboard +=
      Accent(Block({0.25F, 1, -2.9F}, {4, 4.9F, -2.6F}).Mirror()) + Metal(Bead(0.36F, {0.9F, 3, -3.1F}).Mirror());
  cupboard += OnBoard(Props::FoldedClothes(4, 2), 1, -1.9F) + OnBoard(Props::FoldedClothes(3, 0), 1, 1.9F);
  cupboard += OnBoard(Props::HatBox(1.6F, 2.2F, Palette::cream, Palette::gold), 2, -1.7F);
  cupboard += OnBoard(Props::PaperBag(Palette::rose), 2, 2);
  return cupboard += Metal(Heart(2.4F, 0.6F).Move({0, 17.8F, -2.6F}));
}

/// Each of its box places adds a slot to the storage.
void AddShelf(const Ref<Node>& category, std::string name, const Shape& shape, int boxPlaces) {
  // The shape is a const reference, so a copy is moved. The boxes below use the same 1.8 in z to
  // stay in line with the boards.
  const ElementModel shelf = ElementModel::Standing(category, std::move(name), Shape(shape).Move({0, 0, 1.8F}));
  shelf.inspector->storageShelf = true;
  shelf.AddSpots({{{0, 0, -6}, 0}});
  shelf.AddObstacle();
  shelf.AddProgressBar();
  const Ref<Node> boxes = shelf.root->AddChild("Boxes");
  for (int place = 0; place < boxPlaces; ++place) {
    const Ref<Node> box = BuildBox(boxes);
    // One box to a board: three places give heights of 3.2, 7.6 and 12. A place beyond the last
    // board of the shape would hang in the air.
    box->SetLocalPosition({0, firstBoardY + place * boardSpacing + 1.6F, 1.8F});
    box->SetLocalScale(Vec3{0.4F});
    box->SetActive(false);
  }
}

}  // namespace

void Categories::AddStorageShelves(const Ref<Node>& category) {
  AddShelf(category, "BoxShelf", BoxShelf(), 2);
  AddShelf(category, "Cupboard", Cupboard(), 3);
}

}  // namespace sorvane
