#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace sorvane {

/// Draws a mesh, sub-mesh i with the material in slot i. An empty slot draws nothing.
class Renderer : public Component {
 public:
  MeshPtr mesh;

  /// The slots. Other renderers may hold the same materials.
  std::vector<MaterialPtr> materials;

  bool castsShadows = true;
  bool receivesShadows = true;

  /// Slot 0, or null.
  MaterialPtr FirstMaterial() const { return materials.empty() ? nullptr : materials.front(); }
  void SetFirstMaterial(MaterialPtr material);

  /// The slots, after each material that is not yet this renderer's own has been replaced by a copy of the same name.
  const std::vector<MaterialPtr>& OwnMaterials();
  MaterialPtr OwnMaterial();

  /// Where it is drawn, in the world.
  virtual Bounds WorldBounds() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Renderer() = default;
  Renderer(MeshPtr mesh, std::vector<MaterialPtr> materials) : mesh(std::move(mesh)), materials(std::move(materials)) {}
  Renderer(const Renderer& original);

 private:
  std::vector<int> ownMaterialIds;
};

/// A rigid mesh.
class MeshRenderer final : public Renderer {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials) : Renderer(std::move(mesh), std::move(materials)) {}
  MeshRenderer(MeshPtr mesh, MaterialPtr material) : Renderer(std::move(mesh), {std::move(material)}) {}
};

/// A mesh moved by bones: `bones[i]` is the node for the mesh's `bindPoses[i]`. The renderer's own pose plays no part.
class SkinnedRenderer final : public Renderer {
 public:
  std::vector<Ref<Node>> bones;

  SkinnedRenderer() = default;
  SkinnedRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials, std::vector<Ref<Node>> bones)
      : Renderer(std::move(mesh), std::move(materials)), bones(std::move(bones)) {}

  /// Whether its mesh has bones; else it is drawn rigidly.
  bool Skins() const;

  /// From the mesh's space into the world, for one bone as it stands now.
  Mat4 SkinMatrix(std::size_t bone) const;

  /// A rigid copy of the mesh as it is posed now, in this node's space.
  MeshPtr Bake() const;

  Bounds WorldBounds() const override;
};

}  // namespace sorvane
