/*
 * Packs a mesh into one interleaved vertex buffer and one index buffer, and draws runs of its
 * sub-meshes from them. `Of` makes the copy once and keeps it in the mesh's own slot, so later
 * calls find it there until that slot is emptied. `Layout` gives the offsets both for packing the
 * bytes and for describing them to OpenGL. `Draw` binds nothing itself: `Bind` has to come first.
 */
#include "engine/render/gl/GpuMesh.h"

#include <cstring>

#include "engine/render/gl/Custody.h"

namespace sorvane::gl {
namespace {

/// What every vertex holds. Bone weights and second picture places follow only in meshes that have them: a vertex
/// without them reads the shaders' defaults, which are what they would have been given.
struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  Color32 color;
};

template <class T>
T At(const std::vector<T>& list, std::size_t index, const T& absent) {
  return index < list.size() ? list[index] : absent;
}

// Each member is worked out from those before it, so the order of declaration matters. Offset 0
// can mean absent because the `Vertex` itself lies there. Bind poses alone also make room for
// weights, which are then defaults.
struct Layout {
  explicit Layout(const Mesh& mesh)
      : skin(!mesh.boneWeights.empty() || !mesh.bindPoses.empty() ? sizeof(Vertex) : 0),
        uv2(mesh.lightmapUvs.empty() ? 0 : sizeof(Vertex) + (skin ? sizeof(BoneWeights) : 0)),
        stride(sizeof(Vertex) + (skin ? sizeof(BoneWeights) : 0) + (uv2 ? sizeof(Vec2) : 0)) {}

  std::size_t skin;  ///< Offsets, or 0 when left out.
  std::size_t uv2;
  std::size_t stride;
};

template <class T>
void Put(std::vector<std::byte>& bytes, std::size_t at, const T& value) {
  std::memcpy(&bytes[at], &value, sizeof(T));
}

// The positions set the number of vertices: a shorter list is filled up with defaults, and the
// surplus of a longer one is left out.
std::vector<std::byte> Interleaved(const Mesh& mesh, const Layout& layout) {
  std::vector<std::byte> bytes(mesh.positions.size() * layout.stride);
  for (std::size_t index = 0; index < mesh.positions.size(); ++index) {
    const std::size_t at = index * layout.stride;
    Put(bytes, at,
        Vertex{mesh.positions[index], At(mesh.normals, index, worldUp), At(mesh.uvs, index, {}),
               Color32::From(At(mesh.colors, index, Colors::white))});
    if (layout.skin) Put(bytes, at + layout.skin, At(mesh.boneWeights, index, {}));
    if (layout.uv2) Put(bytes, at + layout.uv2, At(mesh.lightmapUvs, index, {}));
  }
  return bytes;
}

}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh) {
  // The vertex array records the attributes and the index buffer set below, so it must be bound
  // before them.
  Bind();
  const Layout layout(mesh);
  Upload<std::byte>(GL_ARRAY_BUFFER, vertices, Interleaved(mesh, layout), GL_STATIC_DRAW);
  SetAttribute(0, 3, GL_FLOAT, false, layout.stride, offsetof(Vertex, position));
  SetAttribute(1, 3, GL_FLOAT, false, layout.stride, offsetof(Vertex, normal));
  SetAttribute(2, 2, GL_FLOAT, false, layout.stride, offsetof(Vertex, uv));
  SetAttribute(3, 4, GL_UNSIGNED_BYTE, true, layout.stride, offsetof(Vertex, color));
  if (layout.skin) {
    SetAttribute(4, 4, GL_UNSIGNED_BYTE, false, layout.stride, layout.skin + offsetof(BoneWeights, bones));
    SetAttribute(5, 4, GL_FLOAT, false, layout.stride, layout.skin + offsetof(BoneWeights, weights));
  }
  if (layout.uv2) SetAttribute(9, 2, GL_FLOAT, false, layout.stride, layout.uv2);

  std::vector<std::uint32_t> all;
  for (const auto& subMesh : mesh.subMeshes) {
    all.insert(all.end(), subMesh.begin(), subMesh.end());
    // Sub-meshes of 6 and 9 indices give 0, 6 and 15, so slot 1 runs from 6 to 15.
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
  // In software, 40,000 triangles are 120,000 corners, sent as 45,000, 45,000 and 30,000; a
  // multiple of three keeps triangles whole. An empty run does not enter the loop, even where the
  // step is 0.
  for (std::size_t start = first; start < end; start += mostCorners) {
    const auto corners = static_cast<int>(std::min(mostCorners, end - start));
    glDrawElementsInstanced(GL_TRIANGLES, corners, GL_UNSIGNED_INT, BufferOffset(start * sizeof(std::uint32_t)),
                            instances);
    custody.Drew(corners / 3 * instances);
  }
  return static_cast<int>(end - first) / 3 * instances;
}

}  // namespace sorvane::gl
