/*
 * Fills the shelves of dress part meshes and builds the hangers that show them. Each garment is
 * sewn twice: as a skinned mesh, shelved apart for bottoms, and as a rigid mesh for hangers. A
 * child bears its garment's name, which is the key for finding its mesh. Hangers start without a
 * dress and share their frame and shadow meshes.
 */
#include "content/dresses/DressTemplates.h"

#include "content/dresses/Garment.h"
#include "content/people/ShadowDouble.h"
#include "content/shapes/Shapes.h"
#include "engine/render/Renderer.h"

namespace sorvane {
namespace {

Ref<Node> Shelved(const Ref<Node>& parent, std::string name) {
  Ref<Node> node = parent->AddChild(std::move(name));
  node->SetActive(false);
  return node;
}

MeshPtr HangerFrame() {
  // The hook ends at y = -0.85, inside the bar, whose middle is at -0.92 with a radius of 0.13.
  // Garment.cpp hangs the neck of a dress at the same -0.85, so the numbers must change together.
  const Polyline hook = {{-0.3F, 0.05F, 0}, {0.2F, 0.3F, 0}, {0, -0.85F, 0}};
  const Polyline bar = {{-1.05F, -1.36F, 0}, {0, -0.92F, 0}, {1.05F, -1.36F, 0}};
  const Shapes::SweepStyle open{.caps = false, .up = worldForward};
  return (Shapes::Tube(hook, 0.06F, 3, open).Paint(giltColor) +
          Shapes::Tube(bar, 0.13F, 3, open).Paint(OwnColor(Color::Hex(0xE9C9A0))))
      .ToMesh("Hanger");
}

}  // namespace

DressTemplates BuildDressTemplates(const Ref<Node>& parent) {
  const DressTemplates templates{Shelved(parent, "DressParts"), Shelved(parent, "DressPartsBelowWaist"),
                                 Shelved(parent, "DressPartsOnHangers")};
  for (const Garment& garment : AllGarments()) {
    const bool bottom = garment.kind == Garment::Kind::Bottom;
    const Ref<Node>& worn = bottom ? templates.dressPrefabBottomPrefab : templates.dressPrefab;
    worn->AddChild(garment.name)->Add<SkinnedRenderer>()->mesh = garment.ShopMesh();
    templates.dressBackedPrefab->AddChild(garment.name)->Add<MeshRenderer>()->mesh = garment.HangerMesh();
  }
  return templates;
}

Ref<Node> BuildHanger(const Ref<Node>& parent, std::string name) {
  // All hangers share these, so that they are drawn at once.
  static const MeshPtr frame = HangerFrame();
  // A four-sided taper, flattened to 0.3 in z, gives the shadow its outline, whichever parts hang
  // here.
  static const MeshPtr outline =
      Shapes::Lathe({{1.9F, -7.5F}, {0.9F, -1.2F}}, 4).Scale({1, 1, 0.3F}).ToMesh("HungDress");

  Ref<Node> hanger = parent->AddChild(std::move(name));
  for (const std::string_view holder : {"TopHolder", "BottomHolder", "BeltHolder", "LSleeveHolder", "RSleeveHolder"}) {
    const Ref<MeshRenderer> renderer = hanger->AddChild(std::string(holder))->Add<MeshRenderer>();
    // Only the material is set. The mesh of a holder is left for whoever hangs a dress part on it.
    renderer->materials = {Material::Make("Dress", "ClothesShader")};
  }
  hanger->AddChild("Frame")->Add<MeshRenderer>(frame, Material::Make("Hanger", "Trinket"));
  UseShadowDouble(hanger, hanger, outline);
  return hanger;
}

}  // namespace sorvane
