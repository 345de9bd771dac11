/*
 * Builds the two cash register templates of the catalogue. A counter shape is put together from
 * coloured parts, with the same till on top, and handed to AddRegister. That makes a free-standing
 * element two cells wide, marks where people stand and where the seller works, and adds the queue.
 * It then swaps the box collider of the body for the mesh itself, so it depends on the node names
 * and components that ElementModel sets up.
 */
#include <cmath>

#include "content/furniture/Categories.h"
#include "content/furniture/ElementModel.h"
#include "content/furniture/Finishes.h"
#include "content/furniture/Props.h"
#include "content/furniture/Signs.h"
#include "content/shapes/Models.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "simulation/customers/QueueManager.h"

namespace sorvane {
namespace {

using namespace Finishes;
using namespace Ornaments;
using namespace Shapes;

// Height of the worktop, on which the till and the props are placed. FlutedCounter reaches it as
// 6.6 + 0.8, so a new value has to be changed there too.
constexpr float counterY = 7.4F;

/// An old brass-bound till, whose keys face the shop girl.
Shape Till() {
  const Outline side{{-1.7F, 0.8F}, {1.8F, 0.8F}, {1.8F, 1.2F}, {0.1F, 2.9F}, {-1.7F, 2.9F}};
  Shape till = Accent(Extrude(side, 3.8F, 0.2F).Turn(Vec3{0, -90, 0}));
  till += Metal(Block({-2.15F, 0, -1.9F}, {2.15F, 0.85F, 2.1F}) + Block({-1.4F, 2.9F, -1.4F}, {1.4F, 4.2F, -0.7F}));
  till += Detail(Block({-1.1F, 3.2F, -1.45F}, {1.1F, 3.95F, -0.65F}), Palette::cream);
  till += Detail(Fill(Outlines::Heart(1.4F, 10)).Move({0, 1.8F, -1.74F}), Palette::cream);
  // Eight keys in two rows of four. They tilt by 45 degrees because the sloping edge of the
  // outline, from (1.8, 1.2) to (0.1, 2.9), falls by 1.7 over 1.7.
  Shape key = Patch(Outlines::Circle(0.3F, 5)).Repeat(4, {0.8F, 0, 0}).Repeat(2, {0, 0, 0.85F});
  return till += Detail(key.Turn(Vec3{45, 0, 0}).Move({-1.2F, 2.45F, 0.62F}), Palette::cream);
}

Shape Counter() {
  Shape counter = Main(Block({-8.4F, 0.6F, -2.6F}, {8.4F, 6.8F, 2.6F}, 0.4F));
  counter += Accent(Recessed(Block({-8, 0, -2.2F}, {8, 0.7F, 2.2F})));
  counter += Detail(Block({-9.1F, 6.6F, -3.2F}, {9.1F, counterY, 3.1F}, 0.3F), Color::Hex(0xF0C9A0));
  Shape panel = Accent(Extrude(Outlines::Arch({4.2F, 4.4F}, 1.6F, 5), 0.4F).Move({0, 1.4F, -2.6F}));
  panel += Detail(Fill(Outlines::Heart(1.7F, 10)).Move({0, 3.5F, -2.85F}), Palette::cream);
  // The copies stand at x = -5.2, 0 and 5.2.
  counter += panel.Move({-5.2F, 0, 0}).Repeat(3, {5.2F, 0, 0});
  counter += Accent(Block({-8.55F, 1.5F, -1.7F}, {8.55F, 5.6F, 1.7F}));
  counter += Till().Move({3.4F, counterY, 0});
  counter += Detail(Props::PaperBag(Palette::mint).Turn(Vec3{0, 20, 0}).Move({-6.6F, counterY, 0.6F}));
  counter += Detail(Props::FoldedClothes(2, 3).Move({-3.2F, counterY, -0.4F}));
  return counter +=
         Metal(Lathe({{0.8F, 0}, {0.55F, 0.65F}, {0.1F, 0.85F}, {0, 1.3F}}, 6).Move({7.4F, counterY, -1.4F}));
}

Shape FlutedCounter() {
  constexpr int flutes = 13;
  Outline plan;
  // Forty points sweep the half ellipse that bulges towards -z. Those divisible by three stay on
  // it and the two between them swell by 0.4, which makes one flute. Points 0 and 39 are both
  // divisible by three, so the plan ends cleanly at x = -8.4 and 8.4.
  for (int point = 0; point <= flutes * 3; ++point) {
    const float angle = pi * (1 + static_cast<float>(point) / (flutes * 3));
    const float swell = point % 3 == 0 ? 0 : 0.4F;
    plan.emplace_back(std::cos(angle) * (8.4F + swell), 2.6F + std::sin(angle) * (5.4F + swell));
  }
  const auto slab = [](float grow, float y, float height) {
    return Slab(Outlines::Arc({0, 2.9F}, {8.8F + grow, 6.1F + grow}, 180, 360, 12), height).Move({0, y, 0});
  };
  Shape counter = Accent(Slab(plan, 6.6F).Facet()) + Metal(slab(0.15F, 0, 0.7F) + slab(0.2F, 6.2F, 0.4F));
  counter += Main(slab(0.6F, 6.6F, 0.8F)) + Till().Move({2.8F, counterY, 0.3F});
  counter += Detail(Lathe({{0.5F, 0}, {0.9F, 0.9F}, {0.45F, 2}}, 6).Move({-5.2F, counterY, 0.4F}));
  return counter += Detail(Props::Bouquet(1.5F, Palette::rose, Colors::white, 8).Move({-5.2F, counterY + 2.7F, 0.4F}));
}

void AddRegister(const Ref<Node>& category, std::string name, const Shape& shape) {
  ElementModel counter = ElementModel::Standing(category, std::move(name), shape, {2});
  counter.inspector->cashRegister = true;
  // Spots and markers are in the root's space, whereas Standing has already shifted the shape to
  // the middle of its two cells.
  counter.AddSpots({{{4, 0, -7}, 0}, {{3, 0, -13.5F}, 10}, {{-3.5F, 0, -14}, 70}});
  AddMarker(counter.root, "SellingPos", {4, 0, 7}, 180);
  counter.AddObstacle();
  counter.AddProgressBar();
  counter.root->Add<QueueManager>();

  // A tap is for what the player sees there: the counter and what stands on it, not the air in the box around them,
  // under the coins that float over the register, where the wall or the furniture behind shows.
  const Ref<Node> body = counter.model->Find("Body");
  const MeshPtr mesh = body->Get<Renderer>()->mesh;
  body->Get<BoxCollider>()->DestroyNow();
  body->Add<MeshCollider>(mesh);
  // This node hangs from the root and not from the model, so the hop does not scale it. It still
  // coincides with the body, because the model of a standing element keeps the root's origin.
  const Ref<Node> till = counter.root->AddChild("Till");
  till->SetLayer(Layers::cash);
  till->Add<MeshCollider>(mesh);
  Signs::AddMoneySign(counter.root, counter.Above(4.5F) + Vec3{7, 0, -2});
}

}  // namespace

void Categories::AddCashRegisters(const Ref<Node>& category) {
  AddRegister(category, "Counter", Counter());
  AddRegister(category, "FlutedCounter", FlutedCounter());
}

}  // namespace sorvane
