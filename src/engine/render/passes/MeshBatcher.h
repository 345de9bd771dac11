#pragma once

#include <span>
#include <tuple>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/gl/Gl.h"

namespace sorvane {

/// A run of sub-meshes of one mesh, to be drawn in one place.
struct DrawItem {
  const Mesh* mesh = nullptr;
  int firstSlot = 0;
  int slotCount = 1;
  const Material* material = nullptr;  ///< None in the shadow pass.
  const Mat4* matrix = nullptr;
  const SkinnedRenderer* skin = nullptr;
  bool mirrored = false;
  bool receivesShadows = false;
  float depth = 0;
  float nearest = 0;  ///< How far ahead of the camera its nearest part may lie.

  /// A renderer's mesh and place, without sub-meshes or material.
  static DrawItem For(const Renderer& renderer);

  /// Items with the same key are drawn in one call.
  auto BatchKey() const {
    return std::tuple(skin != nullptr, material ? material->LookHash() : 0, mesh, firstSlot, slotCount, mirrored,
                      receivesShadows);
  }
};

using Batch = std::span<const DrawItem>;

/// Splits items into runs with the same key, keeping their order.
std::vector<Batch> BatchesOf(std::span<const DrawItem> items);

/// Draws batches instanced, with the current program.
class MeshBatcher {
 public:
  /// Answers the number of triangles. `boneCountLocation` is the program's uniform of that name.
  int Draw(Batch batch, GLint boneCountLocation);

 private:
  int DrawRigid(Batch batch);
  int DrawSkinned(Batch batch);
  int Submit(Batch batch);
  void AddRows(const Mat4& matrix);

  gl::Name instances{gl::Name::Kind::Buffer};
  gl::Name bones{gl::Name::Kind::Buffer};
  std::vector<Vec4> rows;
};

}  // namespace sorvane
