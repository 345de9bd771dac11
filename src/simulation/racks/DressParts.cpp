/*
 * Gives the bare parts of a model their skin material and tells skin from cloth by the material's
 * name, so what Make builds has to keep "Skin" in its name.
 */
#include "simulation/racks/DressParts.h"

#include "core/GlobalVariables.h"
#include "engine/base/Strings.h"
#include "engine/render/Renderer.h"

namespace sorvane::Skin {

MaterialPtr Make(const Color& color) {
  auto skin = std::make_shared<Material>("Skin", GlobalVariables::dicOfShaders.Get("Skin"));
  skin->SetColor("_Color", color);
  skin->SetColor("_Skin", color);
  return skin;
}

bool Is(const MaterialPtr& material) {
  return material && (Contains(material->name, "Skin") || Contains(material->name, "MannequinMat"));
}

void PutOn(const DressPartNodes& parts, const MaterialPtr& skinMaterial) {
  for (const std::string& hand : {PartKind::leftHand, PartKind::rightHand}) {
    parts.At(hand)->Get<Renderer>()->SetFirstMaterial(skinMaterial);
  }
  for (const std::string& kind : {PartKind::top, PartKind::leftSleeve, PartKind::rightSleeve}) {
    std::vector<MaterialPtr>& slots = parts.At(kind)->Get<Renderer>()->materials;
    slots.resize(2);
    // Slot 0 is replaced when it alone holds skin, otherwise slot 1, so cloth in slot 0 survives.
    // An empty slot added by the resize counts as not skin.
    slots[Is(slots[0]) && !Is(slots[1]) ? 0 : 1] = skinMaterial;
  }
  PutOnBottom(parts.At(PartKind::bottom), skinMaterial);
}

void PutOnBottom(const Ref<Node>& bottom, const MaterialPtr& skinMaterial) {
  Renderer& renderer = *bottom->Get<Renderer>();
  // Cutting back to the cloth slot first keeps a repeated call, or a change of mesh, from leaving
  // a stale skin slot behind.
  renderer.materials.resize(1);
  if (renderer.mesh && renderer.mesh->subMeshes.size() > 1) renderer.materials.push_back(skinMaterial);
}

void PutOnShoes(const Ref<Node>& shoes, const MaterialPtr& skinMaterial, const Color& shoeColor) {
  Renderer& renderer = *shoes->Get<Renderer>();
  renderer.OwnMaterials().at(2)->SetColor("_Color", shoeColor);
  renderer.SetFirstMaterial(skinMaterial);
}

}  // namespace sorvane::Skin
