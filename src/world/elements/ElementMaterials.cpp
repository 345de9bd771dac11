// The materials of an element's model.

#include <array>

#include "core/GlobalVariables.h"
#include "core/Lists.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Resources.h"
#include "engine/render/Renderer.h"
#include "world/building/WallCell.h"

namespace sorvane {
namespace {

// The order counts: `InstantiateMaterialsRec` goes through the children layer by layer, and
// numbers them in that order.
constexpr std::array editableLayers = {Layers::element, Layers::wallElement, Layers::holder};

/// Glass, and the parts that belong to the wall.
constexpr std::array<std::string_view, 5> fixedNames = {"Glass", "FloorOut", "InnerWall", "OuterWall", "Crossection"};

// An empty slot counts as editable, so that `GiveOwnMaterials` fills it and `GetMaterialsForModel`
// keeps its place in the list.
bool Editable(const MaterialPtr& material) { return !material || !Holds(fixedNames, material->name); }

// The list is first brought to one slot for each submesh, and slots added by this are empty. Fixed
// materials stay shared; the others are replaced by new ones, named for example "mat_3_0" for
// number 3, slot 0.
void GiveOwnMaterials(MeshRenderer& renderer, int number) {
  const ShaderPtr shader = GlobalVariables::dicOfShaders.Get("ElementShader");
  renderer.materials.resize(renderer.mesh->subMeshes.size());
  for (std::size_t slot = 0; slot < renderer.materials.size(); ++slot) {
    if (!Editable(renderer.materials[slot])) continue;
    const std::string name = "mat_" + std::to_string(number) + "_" + std::to_string(slot);
    renderer.materials[slot] = std::make_shared<Material>(name, shader);
  }
}

// A child on another layer is skipped with all that is below it. The number goes down by value:
// the first child gets 0 and passes 0 to its own children, while its next sibling gets 1. Names
// can therefore repeat within a model.
void InstantiateMaterialsRec(const Node& at, int number) {
  if (!at.ActiveSelf()) return;
  for (const int layer : editableLayers) {
    for (const auto& child : at.OwnedChildren()) {
      if (child->Layer() != layer) continue;
      const auto renderer = child->Get<MeshRenderer>();
      if (renderer && renderer->mesh) GiveOwnMaterials(*renderer, number);
      InstantiateMaterialsRec(*child, number++);
    }
  }
}

void Apply(const ElementObjectMaterial& slot, Material& material) {
  // The shader is set first, so that the test for `_MainTex` meets the material with its new
  // shader. An unknown shader name leaves the present one.
  if (ShaderPtr shader = GlobalVariables::dicOfShaders.Get(slot.nameOfShader)) material.SetShader(std::move(shader));
  if (slot.nameOfMainTex.empty()) {
    material.SetTexture("_MainTex", nullptr);
  } else if (material.HasProperty("_MainTex")) {
    material.SetTexture("_MainTex", Resources::LoadTexture("Textures/" + slot.nameOfMainTex));
    material.SetTextureScale("_MainTex", {slot.mainTileX, slot.mainTileY});
  } else {
    Log::Info("***TEXTURE IS NOT IN RESOURCES/TEXTURE FOLDER***");
  }
  material.SetColor("_Color", slot.color);
  material.SetFloat("_Specular", slot.specular);
}

// Each material is listed once, in the order in which it is first met. Only direct children of a
// cell's model are looked at.
std::vector<MaterialPtr> MaterialsOf(const std::vector<WallCellPtr>& cells) {
  std::vector<MaterialPtr> gathered;
  for (const WallCellPtr& cell : cells) {
    for (const auto& part : cell->refToModel->OwnedChildren()) {
      const auto renderer = part->Get<MeshRenderer>();
      if (!renderer) continue;
      for (const MaterialPtr& material : renderer->materials) {
        if (material && !Holds(gathered, material)) gathered.push_back(material);
      }
    }
  }
  return gathered;
}

void UseMaterialsFromWallRec(const Node& at, const std::vector<MaterialPtr>& wallMaterials) {
  for (const auto& child : at.OwnedChildren()) {
    const auto renderer = child->Get<MeshRenderer>();
    if (!renderer) {
      UseMaterialsFromWallRec(*child, wallMaterials);
      continue;
    }
    for (MaterialPtr& slot : renderer->materials) {
      for (const MaterialPtr& candidate : wallMaterials) {
        // Only the part of the name before the first underscore is compared: "InnerWall_2" looks
        // for "InnerWall" in the candidate's name. The loop goes on after a match, so a later
        // candidate can replace an earlier one.
        if (slot && Contains(candidate->name, slot->name.substr(0, slot->name.find('_')))) slot = candidate;
      }
    }
  }
}

}  // namespace

void ElementObject::InstantiateMaterials() const { InstantiateMaterialsRec(*refToModel, 0); }

// Empty slots are returned too, because `SetMaterial` pairs this list with the catalogue's by
// position.
std::vector<MaterialPtr> ElementObject::GetMaterialsForModel() const {
  std::vector<MaterialPtr> materials;
  const Ref<Node> visible = refToModel->Find("Model");
  if (!visible) return materials;
  for (const Ref<MeshRenderer>& renderer : visible->GetAllInSubtree<MeshRenderer>()) {
    if (!Holds(editableLayers, renderer->node->Layer())) continue;
    std::ranges::copy_if(renderer->materials, std::back_inserter(materials), Editable);
  }
  return materials;
}

void ElementObject::SetMaterial() const {
  const std::vector<MaterialPtr> materials = GetMaterialsForModel();
  // The shorter list sets the limit: with three materials and two catalogue entries, the third
  // keeps its look. An empty slot still uses up its entry.
  for (std::size_t slot = 0; slot < std::min(materials.size(), listOfMaterials.size()); ++slot) {
    if (materials[slot]) Apply(*listOfMaterials[slot], *materials[slot]);
  }
}

// Reads `onStickyWallCells`, so the cells must be known beforehand; with none, the model keeps its
// materials.
void ElementObject::UseMaterialsFromWall() const {
  if (const Ref<Node> visible = refToModel->Find("Model")) {
    UseMaterialsFromWallRec(*visible, MaterialsOf(onStickyWallCells));
  }
}

}  // namespace sorvane
