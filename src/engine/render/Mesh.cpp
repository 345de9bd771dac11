/*
 * Edits a mesh's vertex and index lists and keeps what is derived from them in step.
 * RecalculateNormals and Append end with Changed, which drops the bounds and raises the revision;
 * GetBounds measures again on demand.
 */
#include "engine/render/Mesh.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace sorvane {
namespace {

/// Joins two vertex lists, either of which may be absent.
template <class T>
void AppendList(std::vector<T>& list, std::size_t count, const std::vector<T>& more, std::size_t total,
                const T& absent) {
  // A list that neither mesh has stays empty. Otherwise the gaps are filled: with 4 vertices here
  // and 3 in a mesh that lacks the list, 3 default entries are added.
  if (list.empty() && more.empty()) return;
  list.resize(count, absent);
  list.insert(list.end(), more.begin(), more.end());
  list.resize(total, absent);
}

}  // namespace

void Mesh::Changed() {
  bounds.reset();
  gpu = {};
  ++revision;
}

std::shared_ptr<Mesh> Mesh::RigidCopy() const {
  auto copy = std::make_shared<Mesh>();
  copy->name = name;
  copy->positions = positions;
  copy->normals = normals;
  copy->uvs = uvs;
  copy->lightmapUvs = lightmapUvs;
  copy->colors = colors;
  copy->subMeshes = subMeshes;
  copy->uploadedWhileDrawn = uploadedWhileDrawn;
  copy->bounds = bounds;
  copy->revision = revision;
  return copy;
}

const Bounds& Mesh::GetBounds() const {
  if (!bounds) {
    bounds.emplace();
    for (const Vec3& position : positions) bounds->Include(position);
  }
  return *bounds;
}

int Mesh::TriangleCount() const {
  std::size_t corners = 0;
  for (const auto& indices : subMeshes) corners += indices.size();
  return static_cast<int>(corners / 3);
}

void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), {});
  for (const auto& indices : subMeshes) {
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
      const Vec3& a = positions[indices[first]];
      // The cross product is twice as long as the triangle's area, so a plain sum already weights
      // by area.
      const Vec3 weighted = cross(positions[indices[first + 1]] - a, positions[indices[first + 2]] - a);
      for (std::size_t corner = first; corner < first + 3; ++corner) normals[indices[corner]] += weighted;
    }
  }
  // A vertex without triangles, or with only flat ones, has a zero sum that cannot be normalized.
  for (Vec3& normal : normals) normal = length(normal) > 0 ? glm::normalize(normal) : worldUp;
  Changed();
}

void Mesh::Append(const Mesh& other, const Mat4& matrix, int firstSlot) {
  // Taken before `positions` grows, since the other lists are padded to the old length.
  const std::size_t count = positions.size();
  const std::size_t total = count + other.positions.size();
  AppendList(positions, count, other.positions, total, {});
  AppendList(normals, count, other.normals, total, worldUp);
  AppendList(uvs, count, other.uvs, total, {});
  AppendList(lightmapUvs, count, other.lightmapUvs, total, {});
  AppendList(colors, count, other.colors, total, Colors::white);
  // Vertices without weights hang wholly on bone 0.
  AppendList(boneWeights, count, other.boneWeights, total, {.weights = {1}});
  // Bone indices are not shifted, so two skinned meshes must number their bones alike.
  if (bindPoses.empty()) bindPoses = other.bindPoses;

  const glm::mat3 turn(matrix);
  // Keeps normals upright on their surfaces when the scale is uneven.
  const glm::mat3 normalMatrix = glm::inverseTranspose(turn);
  for (std::size_t vertex = count; vertex < total; ++vertex) {
    positions[vertex] = TransformPoint(matrix, positions[vertex]);
    if (!normals.empty()) normals[vertex] = Normalized(normalMatrix * normals[vertex]);
  }

  const bool mirrored = glm::determinant(turn) < 0;
  subMeshes.resize(std::max(subMeshes.size(), firstSlot + other.subMeshes.size()));
  for (std::size_t slot = 0; slot < other.subMeshes.size(); ++slot) {
    auto& indices = subMeshes[firstSlot + slot];
    for (const std::uint32_t index : other.subMeshes[slot]) {
      indices.push_back(static_cast<std::uint32_t>(count + index));
      // Mirroring turns triangles inside out, so the last two corners change places: after 4 old
      // vertices, (0, 1, 2) becomes (4, 6, 5).
      if (mirrored && indices.size() % 3 == 0) std::swap(indices.back(), indices[indices.size() - 2]);
    }
  }
  Changed();
}

}  // namespace sorvane
