/*
 * Turns an order's designs into meshes and materials on the parts of a model. The three mesh
 * collectors fill lookup tables keyed by node name, and they have to run first, because a design
 * whose mesh is not found is skipped. SetClothOrderToParts then dresses a worn model with skin and
 * hands, and SetClothOrderToPartsBacked dresses the holders of a hanger. Both clear the old meshes
 * before they set new ones, and both leave the cloth material to SetDiffuseTextureToDressPart,
 * which builds one per texture path and shares it.
 */
#include "core/GlobalVariables.h"
#include "core/SC.h"
#include "engine/base/Strings.h"
#include "engine/platform/Resources.h"
#include "engine/render/Renderer.h"
#include "simulation/racks/DressParts.h"
#include "simulation/storage/StorageManager.h"
#include "world/HouseManager.h"

namespace sorvane {
namespace {

/// The one model whose first sub-mesh is the skin.
constexpr std::string_view clothSecondModel = "DressTop01Back02";

// Files each mesh under the name of its renderer's node, which is the name that a design's
// nameOfModel is looked up by. An empty leaveOut takes every renderer.
template <class Kind>
void CollectMeshes(const Ref<Node>& root, std::string_view leaveOut, OrderedMap<std::string, MeshPtr>& meshes) {
  for (const Ref<Kind>& renderer : root->GetAllInSubtree<Kind>()) {
    const std::string& name = renderer->node->name;
    if (leaveOut.empty() || !Contains(name, leaveOut)) meshes.Add(name, renderer->mesh);
  }
}

MaterialPtr MakeClothMaterial(const std::string& texturePath, const std::string& nameOfModel) {
  auto material = std::make_shared<Material>("Clothes", GlobalVariables::dicOfShaders.Get("ClothesShader"));
  material->SetTexture("_MainTex", Resources::LoadTexture(texturePath));
  if (const std::string* normalMap = GlobalVariables::dressPartsNormalMaps.Find(nameOfModel)) {
    material->SetTexture("_NormalMap", Resources::LoadTexture("DressNormalMaps/" + *normalMap));
  }
  return material;
}

}  // namespace

void HouseManager::SellCloth(const ClothesOrderPtr& order, const ElementPtr& rack) {
  SC::storageManager->BookSale(order, rack, true);
}

void HouseManager::GetDressBackedMashes(const Ref<Node>& root) {
  CollectMeshes<MeshRenderer>(root, {}, dicOfDressBackedMeshes);
}

void HouseManager::GetDressMashes(const Ref<Node>& root) {
  CollectMeshes<SkinnedRenderer>(root, "Bottom", dicOfDressMeshes);
}

// Adds to the same table as GetDressMashes, so one lookup finds tops and bottoms alike.
void HouseManager::GetDressBackedMashesBottom(const Ref<Node>& root) {
  CollectMeshes<SkinnedRenderer>(root, "Shoes", dicOfDressMeshes);
}

void HouseManager::SetClothOrderToParts(const DressPartNodes& dicOfParts, const ClothesOrder& order) {
  // A part that the order has no design for must not keep the mesh of the previous order, and a
  // hand hidden by an earlier sleeve has to come back.
  for (const auto& [kind, part] : dicOfParts) {
    if (PartKind::IsHand(kind)) {
      part->SetActive(true);
    } else {
      part->Get<Renderer>()->mesh = nullptr;
    }
  }

  for (const DressPartDesignPtr& design : order.desingOfParts) {
    const Ref<Node> part = dicOfParts.Get(design->typeOfDress);
    const MeshPtr mesh = dicOfDressMeshes.Get(design->nameOfModel);
    if (!part || !mesh) continue;

    part->Get<Renderer>()->mesh = mesh;
    // This needs the new mesh, whose sub-meshes decide whether there is a skin slot, and it has to
    // precede the texture step, which chooses the cloth's slot by the number of slots.
    if (design->typeOfDress == PartKind::bottom) Skin::PutOnBottom(part, originalSkin);
    SetDiffuseTextureToDressPart(part, design->nameOfDiffuseTex, design->nameOfModel);

    // A sleeve comes with an arm of its own.
    if (design->typeOfDress == PartKind::leftSleeve) dicOfParts.At(PartKind::leftHand)->SetActive(false);
    if (design->typeOfDress == PartKind::rightSleeve) dicOfParts.At(PartKind::rightHand)->SetActive(false);
  }
}

void HouseManager::SetClothOrderToPartsBacked(const DressPartNodes& dicOfParts, const ClothesOrder& order) {
  for (const auto& [kind, part] : dicOfParts) part->Get<Renderer>()->mesh = nullptr;

  for (const DressPartDesignPtr& design : order.desingOfParts) {
    const Ref<Node> part = dicOfParts.Get(design->typeOfDress);
    const MeshPtr mesh = dicOfDressBackedMeshes.Get(design->nameOfModel);
    if (!part || !mesh) continue;

    part->Get<Renderer>()->mesh = mesh;
    SetDiffuseTextureToDressPart(part, design->nameOfDiffuseTex, design->nameOfModel);
  }
}

void HouseManager::SetDiffuseTextureToDressPart(const Ref<Node>& tmpPart, const std::string& nameOfDiffuseTex,
                                                const std::string& nameOfModel) {
  const std::string path = "Orders/Dresses/" + nameOfDiffuseTex;
  // The reference points into the cache: a new path gets an empty entry, and the next line fills
  // it there for later calls.
  MaterialPtr& cloth = dicOfCreatedMaterials[path];
  if (!cloth) cloth = MakeClothMaterial(path, nameOfModel);

  const Ref<SkinnedRenderer> skinned = tmpPart->Get<SkinnedRenderer>();
  if (!skinned || skinned->materials.size() < 2) {
    tmpPart->Get<Renderer>()->SetFirstMaterial(cloth);
    return;
  }

  const std::size_t clothSlot = nameOfModel == clothSecondModel ? 1 : 0;
  // Skin in the cloth's slot is swapped away before the slot is overwritten, or it would be lost.
  // For an ordinary model, skin and old cloth become old cloth and skin, and then new cloth and
  // skin. For clothSecondModel the cloth belongs in slot 1, so skin in slot 0 stays put.
  if (Skin::Is(skinned->materials[clothSlot])) ReverseMaterials(*skinned);
  skinned->materials[clothSlot] = cloth;
}

void HouseManager::ReverseMaterials(Renderer& smr) { std::swap(smr.materials.at(0), smr.materials.at(1)); }

}  // namespace sorvane
