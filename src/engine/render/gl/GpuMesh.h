#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gl/Gl.h"

namespace sorvane::gl {

/// A mesh's vertices and triangles on the graphics card. The attribute locations are those of "Vertex.glsl".
class GpuMesh final : public GpuResource {
 public:
  static constexpr GLuint firstInstanceLocation = 6;

  explicit GpuMesh(const Mesh& mesh);

  /// Uploads the mesh when it is new or has changed.
  static const GpuMesh& Of(const Mesh& mesh);

  void Bind() const { glBindVertexArray(vertexArray); }

  /// Draws a run of sub-meshes and hands it to the rasteriser, and answers how many triangles that was.
  int Draw(int firstSlot, int slotCount, int instances) const;

 private:
  Name vertexArray{Name::Kind::VertexArray};
  Name vertices{Name::Kind::Buffer};
  Name indices{Name::Kind::Buffer};
  std::vector<std::size_t> slotStarts{0};         ///< With the end of the last.
  const GpuSlot* uploadedWhileDrawnIn = nullptr;  ///< For a mesh marked so, to tell the custody when it is drawn.
};

}  // namespace sorvane::gl
