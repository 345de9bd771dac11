/*
 * Models a paper bag around its carrying point, with the handles near y = 0 and the body below,
 * and hangs it in the scene switched off. The trimmings are painted in colours of their own, so
 * one mesh can serve with any of the papers.
 */
#include "content/people/ShoppingBag.h"

#include "content/Palette.h"
#include "content/people/Physique.h"
#include "content/shapes/Shapes.h"
#include "engine/render/Renderer.h"

namespace sorvane {
namespace {

Shape BagShape() {
  constexpr float rim = -1.1F;
  constexpr float bottom = -4.1F;
  constexpr Color cream = OwnColor(Palette::cream);
  const auto ring = [](float x, float y, float z) { return Polyline{{-x, y, -z}, {x, y, -z}, {x, y, z}, {-x, y, z}}; };
  // A loft between two rectangles, narrower at the rim than at the bottom.
  Shape bag = Shapes::Loft({ring(1.5F, bottom, 0.55F), ring(1.35F, rim, 0.38F)}).Facet();

  // Halfway up, the wall is 0.465 from the middle, between 0.55 and 0.38, so a heart at 0.54
  // stands clear of it there.
  Shape side = Shapes::Fill(Outlines::Heart(1.4F, 12)).Paint(cream).Move({0, -2.6F, -0.54F});
  const Polyline handle = {
      {-0.6F, rim, -0.38F}, {-0.35F, -0.2F, -0.1F}, {0, 0.05F, 0}, {0.35F, -0.2F, -0.1F}, {0.6F, rim, -0.38F}};
  side += Shapes::Tube(handle, 0.07F, 3, {.caps = false}).Paint(cream);
  const Shape tissue = Shapes::Fill({{-1.2F, rim}, {1.2F, rim}, {1, -0.45F}, {0.3F, -0.85F}, {-0.8F, -0.4F}});
  return bag + side.MirrorZ() + Shape(tissue).Paint(OwnColor(Colors::white));
}

}  // namespace

std::vector<MaterialPtr> BagMaterials() {
  std::vector<MaterialPtr> papers;
  for (const Color& color :
       {Palette::rose, Color::Hex(0x3F68B5), Color::Hex(0x6FCDB4), Color::Hex(0x7B3C7A), Palette::gold}) {
    papers.push_back(TrinketMaterial("Bag", color, 0.1F));
  }
  return papers;
}

Ref<Node> AddShoppingBag(const Ref<Node>& parent) {
  Ref<Node> bag = parent->AddChild("Bag");
  bag->AddChild("Paper")->Add<MeshRenderer>(BagShape().ToMesh("Bag"), BagMaterials().front());
  bag->SetActive(false);
  return bag;
}

}  // namespace sorvane
