/*
 * Merges the meshes below a root into one mesh for each material, so that fewer objects need
 * drawing. Each source mesh is split into its sub-meshes, each piece is paired with the material
 * of the same slot, and the pieces are appended to that material's batch in the result's space.
 * The source nodes are kept and only their root is hidden, so a later run can collect them again
 * and replace the earlier result.
 */
#include "authoring/optimisers/MeshOptimizerManager.h"

#include <fmt/format.h>

#include <unordered_map>

#include "authoring/optimisers/BakeSettings.h"
#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/render/Renderer.h"

namespace sorvane {
namespace {

/// All that is drawn with one material. It takes its settings from the first renderer met.
struct Batch {
  Ref<MeshRenderer> first;
  MeshPtr mesh = std::make_shared<Mesh>();
};

int LightmapIndex(const Node& node) {
  const Ref<BakeSettings> settings = node.Get<BakeSettings>();
  return settings ? settings->lightmapIndex : BakeSettings::noLightmap;
}

Mesh Extract(const Mesh& source, const std::vector<std::uint32_t>& triangles, const Vec2& scale, const Vec2& offset) {
  Mesh piece;
  std::vector<std::uint32_t>& indices = piece.subMeshes.emplace_back();
  std::unordered_map<std::uint32_t, std::uint32_t> renumbered;
  for (const std::uint32_t index : triangles) {
    // The next free number is the present count of positions, which is where the vertex is about
    // to land. Indices 7, 9, 7 become 0, 1, 0, and the vertex is copied once.
    const auto [entry, isNew] = renumbered.emplace(index, static_cast<std::uint32_t>(piece.positions.size()));
    indices.push_back(entry->second);
    if (!isNew) continue;
    piece.positions.push_back(source.positions[index]);
    // Missing coordinates are filled with zeros to keep this list as long as the positions.
    piece.uvs.push_back(source.uvs.empty() ? Vec2{} : source.uvs[index]);
    // Places the coordinates within the lightmap: 0.5 with a scale of 0.25 and an offset of 0.5
    // becomes 0.625.
    piece.lightmapUvs.push_back(source.lightmapUvs.empty() ? Vec2{} : source.lightmapUvs[index] * scale + offset);
    if (!source.colors.empty()) piece.colors.push_back(source.colors[index]);
  }
  piece.RecalculateNormals();
  return piece;
}

// Only reports; the renderer is merged all the same, with whatever it has.
void WarnOfGaps(const MeshRenderer& renderer) {
  const Mesh& mesh = *renderer.mesh;
  if (mesh.uvs.empty()) Log::Warning(fmt::format("{} is merged without texture coordinates.", renderer.node->Path()));
  if (mesh.subMeshes.size() < renderer.materials.size()) {
    Log::Warning(fmt::format("{} has {} materials but only {} sub-meshes to merge.", renderer.node->Path(),
                             renderer.materials.size(), mesh.subMeshes.size()));
  }
}

void AddMerged(const Ref<Node>& parent, const MaterialPtr& material, const Batch& batch) {
  const Ref<Node> merged = parent->AddChild(material->name);
  merged->SetLayer(batch.first->node->Layer());
  const Ref<MeshRenderer> renderer = merged->Add<MeshRenderer>(batch.mesh, material);
  renderer->castsShadows = batch.first->castsShadows;
  renderer->receivesShadows = batch.first->receivesShadows;
  const int lightmapIndex = merged->Add<BakeSettings>()->lightmapIndex = LightmapIndex(*batch.first->node);
  Log::Info(fmt::format("mr.lightmapIndex  {}", lightmapIndex));
}

}  // namespace

void MeshOptimizerManager::Optimize() {
  if (combinedMeshes) combinedMeshes->DestroyNow();
  const Ref<Node>& root = rootOfObjForOptimization;
  combinedMeshes = Node::Create(root->name + "_OPTIMIZED");
  combinedMeshes->SetParent(root->Parent(), false);
  const std::vector<Ref<Node>> nodes = Collected();
  // Hidden before merging, so a mesh on the root itself is passed over by the ActiveSelf test in
  // CombineMeshes.
  root->SetActive(false);
  CombineMeshes(nodes);
}

void MeshOptimizerManager::CombineMeshes(const std::vector<Ref<Node>>& list) const {
  OrderedMap<MaterialPtr, Batch> batches;
  const Mat4 toResult = combinedMeshes->WorldToLocal();
  for (const Ref<Node>& source : list) {
    const Ref<MeshRenderer> renderer = source->Get<MeshRenderer>();
    // Asks for the node's own switch. The root is already hidden, so a test that counted the
    // ancestors would pass over everything below it.
    if (!renderer || !renderer->mesh || !source->ActiveSelf()) continue;
    WarnOfGaps(*renderer);
    const std::vector<Mesh> pieces = SeperateMeshToSubmashes(*renderer);
    // Slots without a partner are dropped: 3 materials and 2 sub-meshes give 2 merged pieces.
    for (std::size_t slot = 0; slot < std::min(pieces.size(), renderer->materials.size()); ++slot) {
      const MaterialPtr& material = renderer->materials[slot];
      if (!material) continue;
      // Starts a batch for a material not met before. For a known one the batch stays as it is,
      // with its first renderer.
      if (!batches.Add(material, {renderer})) Log::Info("VEC POSTIOJI");
      Log::Info(fmt::format("{} AAAA {}", source->name, LightmapIndex(*source)));
      // Takes vertices from the source's space to the world and from there into the result's, so
      // they stay where they were.
      batches.At(material).mesh->Append(pieces[slot], toResult * source->LocalToWorld());
    }
  }
  for (const auto& [material, batch] : batches) AddMerged(combinedMeshes, material, batch);
}

std::vector<Mesh> MeshOptimizerManager::SeperateMeshToSubmashes(const MeshRenderer& currentMeshRenderer) {
  const Ref<BakeSettings> settings = currentMeshRenderer.node->Get<BakeSettings>();
  // Without recorded settings, a scale of 1 and an offset of 0 leave the lightmap coordinates
  // unchanged.
  const Vec2 scale = settings ? settings->lightmapScale : Vec2{1};
  const Vec2 offset = settings ? settings->lightmapOffset : Vec2{};
  const Mesh& source = *currentMeshRenderer.mesh;
  std::vector<Mesh> pieces;
  for (const auto& triangles : source.subMeshes) pieces.push_back(Extract(source, triangles, scale, offset));
  return pieces;
}

}  // namespace sorvane
