/*
 * Holds a component's mesh and materials, makes private copies of the materials on request, and
 * poses a skinned mesh by its bones. SkinMatrix serves both Bake and the skinned WorldBounds,
 * which treat the mesh as rigid when Skins says no. A renderer is in the active set only between
 * OnEnable and OnDisable.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/scene/ActiveSet.h"
#include "engine/scene/Node.h"

namespace sorvane {

// A clone shares the original's materials, so none is its own.
Renderer::Renderer(const Renderer& original)
    : Component(original),
      mesh(original.mesh),
      materials(original.materials),
      castsShadows(original.castsShadows),
      receivesShadows(original.receivesShadows) {}

void Renderer::SetFirstMaterial(MaterialPtr material) {
  if (materials.empty()) materials.emplace_back();
  materials.front() = std::move(material);
}

const std::vector<MaterialPtr>& Renderer::OwnMaterials() {
  std::vector<int> ownNow;
  for (MaterialPtr& material : materials) {
    if (!material) continue;
    // An id not in the list belongs to a shared material or one assigned since the last call.
    // Copies made earlier are kept, so repeated calls give the same objects.
    if (std::ranges::find(ownMaterialIds, material->Id()) == ownMaterialIds.end()) material = material->Copy();
    ownNow.push_back(material->Id());
  }
  ownMaterialIds = std::move(ownNow);
  return materials;
}

MaterialPtr Renderer::OwnMaterial() {
  OwnMaterials();
  return FirstMaterial();
}

Bounds Renderer::WorldBounds() const { return mesh ? mesh->GetBounds().Transformed(node->LocalToWorld()) : Bounds{}; }

void Renderer::OnEnable() { ActiveSet<Renderer>::Join(this); }
void Renderer::OnDisable() { ActiveSet<Renderer>::Leave(this); }

bool SkinnedRenderer::Skins() const { return mesh && !mesh->boneWeights.empty() && !mesh->bindPoses.empty(); }

Mat4 SkinnedRenderer::SkinMatrix(std::size_t bone) const {
  // A bone that is gone or out of range falls back to the node's own matrix, which leaves its
  // vertices unbent.
  const Node* boneNode = bone < bones.size() && bone < mesh->bindPoses.size() ? bones[bone].Get() : nullptr;
  return boneNode ? boneNode->LocalToWorld() * mesh->bindPoses[bone] : node->LocalToWorld();
}

MeshPtr SkinnedRenderer::Bake() const {
  if (!mesh) return nullptr;
  if (!Skins()) {
    auto posed = std::make_shared<Mesh>(*mesh);
    posed->Changed();
    return posed;
  }
  // The posed copy moves no more, so it carries no skin.
  const MeshPtr posed = mesh->RigidCopy();
  // Drops the bounds that RigidCopy took over, as they describe the unposed mesh.
  posed->Changed();

  // Worked out once for each bone; WorldToLocal brings the result back into the node's space.
  std::vector<Mat4> skin;
  for (std::size_t bone = 0; bone < mesh->bindPoses.size(); ++bone)
    skin.push_back(node->WorldToLocal() * SkinMatrix(bone));
  for (std::size_t vertex = 0; vertex < posed->positions.size(); ++vertex) {
    const BoneWeights& pull = mesh->boneWeights[vertex];
    // Starts from zero and sums the bones' matrices by weight, which must add up to one to keep
    // the size right.
    Mat4 matrix{0};
    for (std::size_t slot = 0; slot < pull.bones.size(); ++slot)
      matrix += skin.at(pull.bones[slot]) * pull.weights[slot];
    posed->positions[vertex] = TransformPoint(matrix, mesh->positions[vertex]);
    if (!posed->normals.empty()) posed->normals[vertex] = Normalized(TransformVector(matrix, mesh->normals[vertex]));
  }
  return posed;
}

// The mesh as one of its bones carries it, with room for the others to bend it.
Bounds SkinnedRenderer::WorldBounds() const {
  if (!Skins()) return Renderer::WorldBounds();
  const Bounds carried = mesh->GetBounds().Transformed(SkinMatrix(mesh->boneWeights.front().bones[0]));
  // An estimate that reads no other vertex: a box of 3 by 4 by 0 has a diagonal of 5 and grows by
  // 1.5 on every side.
  const float room = length(carried.Size()) * 0.3F;
  return {carried.min - room, carried.max + room};
}

}  // namespace sorvane
