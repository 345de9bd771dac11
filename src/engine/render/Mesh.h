#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/GpuResource.h"

namespace sorvane {

/// Which bones move a vertex; the weights add up to one.
struct BoneWeights {
  std::array<std::uint8_t, 4> bones{};
  std::array<float, 4> weights{};
};

/// Triangles, in one list for each material slot. The front of triangle (a, b, c) faces along cross(b - a, c - a),
/// so it is seen clockwise. Every vertex list is empty or as long as `positions`.
class Mesh {
 public:
  static constexpr int maxBones = 64;

  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<Vec2> lightmapUvs;
  std::vector<Color> colors;  ///< Shaders multiply by these: baked darkening, or paint. White when empty.
  std::vector<BoneWeights> boneWeights;
  std::vector<Mat4> bindPoses;  ///< For each bone, from the mesh's space into the bone's.
  std::vector<std::vector<std::uint32_t>> subMeshes;

  /// For one of many meshes that take turns on the screen: the graphics card's copy is let go once the mesh has gone
  /// a second undrawn, and made again when it is next drawn.
  bool uploadedWhileDrawn = false;

  /// Call after changing a mesh that has been drawn or measured.
  void Changed();

  /// Goes up with every change, so that a copy of what the mesh looked like can tell it is out of date.
  std::uint64_t Revision() const { return revision; }

  const Bounds& GetBounds() const;
  int TriangleCount() const;

  /// Each vertex gets the area-weighted mean of its triangles' normals.
  void RecalculateNormals();

  /// A copy that leaves out the bone weights and bind poses, without ever holding them.
  std::shared_ptr<Mesh> RigidCopy() const;

  /// Adds another mesh's vertices, moved by `matrix`; its sub-mesh i joins sub-mesh `firstSlot` + i.
  void Append(const Mesh& other, const Mat4& matrix = Mat4{1}, int firstSlot = 0);

  GpuSlot gpu;

 private:
  mutable std::optional<Bounds> bounds;
  std::uint64_t revision = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace sorvane
