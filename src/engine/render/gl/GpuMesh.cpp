#include "engine/render/gl/GpuMesh.h"

#include "engine/render/gl/Custody.h"

namespace sorvane::gl {
namespace {

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  Color32 color;
  BoneWeights skin;
  Vec2 uv2;
};

template <class T>
T At(const std::vector<T>& list, std::size_t index, const T& absent) {
  return index < list.size() ? list[index] : absent;
}

std::vector<Vertex> Interleaved(const Mesh& mesh) {
  std::vector<Vertex> vertices(mesh.positions.size());
  for (std::size_t index = 0; index < vertices.size(); ++index) {
    vertices[index] = {mesh.positions[index],           At(mesh.normals, index, worldUp),
                       At(mesh.uvs, index, {}),         Color32::From(At(mesh.colors, index, Colors::white)),
                       At(mesh.boneWeights, index, {}), At(mesh.lightmapUvs, index, {})};
  }
  return vertices;
}

}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh) {
  Bind();
  Upload<Vertex>(GL_ARRAY_BUFFER, vertices, Interleaved(mesh), GL_STATIC_DRAW);
  SetAttribute(0, 3, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, position));
  SetAttribute(1, 3, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, normal));
  SetAttribute(2, 2, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, uv));
  SetAttribute(3, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), offsetof(Vertex, color));
  SetAttribute(4, 4, GL_UNSIGNED_BYTE, false, sizeof(Vertex), offsetof(Vertex, skin.bones));
  SetAttribute(5, 4, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, skin.weights));
  SetAttribute(9, 2, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, uv2));

  std::vector<std::uint32_t> all;
  for (const auto& subMesh : mesh.subMeshes) {
    all.insert(all.end(), subMesh.begin(), subMesh.end());
    slotStarts.push_back(all.size());
  }
  Upload<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indices, all, GL_STATIC_DRAW);
}

const GpuMesh& GpuMesh::Of(const Mesh& mesh) {
  if (!mesh.gpu.resource) {
    auto copy = std::make_unique<GpuMesh>(mesh);
    if (mesh.uploadedWhileDrawn) copy->uploadedWhileDrawnIn = &mesh.gpu;
    mesh.gpu.resource = std::move(copy);
  }
  return static_cast<const GpuMesh&>(*mesh.gpu.resource);
}

int GpuMesh::Draw(int firstSlot, int slotCount, int instances) const {
  Custody& custody = Custody::Renderer();
  if (uploadedWhileDrawnIn) custody.Drawn(*uploadedWhileDrawnIn);
  const std::size_t first = slotStarts.at(firstSlot);
  const std::size_t end = slotStarts.at(firstSlot + slotCount);
  // A single copy of a large mesh goes in parts, in its own order, so that the rasteriser need not hold all of it.
  const std::size_t mostCorners = instances == 1 && DrawsInSoftware() ? 3 * trianglesPerHandOver : end - first;
  for (std::size_t start = first; start < end; start += mostCorners) {
    const auto corners = static_cast<int>(std::min(mostCorners, end - start));
    glDrawElementsInstanced(GL_TRIANGLES, corners, GL_UNSIGNED_INT, BufferOffset(start * sizeof(std::uint32_t)),
                            instances);
    custody.Drew(corners / 3 * instances);
  }
  return static_cast<int>(end - first) / 3 * instances;
}

}  // namespace sorvane::gl
