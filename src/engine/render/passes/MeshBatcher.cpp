/*
 * Describes renderers as draw items, splits lists of items into batches, and draws each batch
 * instanced. Rigid batches send their matrices as instance attributes, skinned ones send their
 * bones in a uniform block and may take several calls. Both ways refill the same list of rows, so
 * each part is uploaded and submitted before the next is gathered.
 */
#include "engine/render/passes/MeshBatcher.h"

#include "engine/render/RenderStats.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/scene/Node.h"

namespace sorvane {
namespace {

/// A matrix travels as its first three rows.
constexpr std::size_t rowsPerMatrix = 3;

std::size_t BoneCount(const Mesh& mesh) { return std::min<std::size_t>(mesh.bindPoses.size(), Mesh::maxBones); }

}  // namespace

DrawItem DrawItem::For(const Renderer& renderer) {
  const bool skinned = &renderer.Type().id == &typeid(SkinnedRenderer);
  const auto* skin = skinned ? static_cast<const SkinnedRenderer*>(&renderer) : nullptr;
  const Mat4& matrix = renderer.node->LocalToWorld();
  // Mesh and matrix are borrowed by pointer, so an item must not outlive its renderer.
  return {.mesh = renderer.mesh.get(),
          .matrix = &matrix,
          .skin = skin && skin->Skins() ? skin : nullptr,
          .mirrored = glm::determinant(glm::mat3(matrix)) < 0,
          .receivesShadows = renderer.receivesShadows};
}

std::vector<Batch> BatchesOf(std::span<const DrawItem> items) {
  std::vector<Batch> batches;
  // Only neighbours are joined: keys A, A, B give two batches, but A, B, A give three.
  for (std::size_t first = 0, end = 0; first < items.size(); first = end) {
    while (end < items.size() && items[end].BatchKey() == items[first].BatchKey()) ++end;
    batches.push_back(items.subspan(first, end - first));
  }
  return batches;
}

int MeshBatcher::Draw(Batch batch, GLint boneCountLocation) {
  const DrawItem& item = batch.front();
  gl::GpuMesh::Of(*item.mesh).Bind();
  glFrontFace(item.mirrored ? GL_CCW : GL_CW);
  if (!item.skin) return DrawRigid(batch);

  glUniform1i(boneCountLocation, static_cast<int>(BoneCount(*item.mesh)));
  // If the block held 600 rows, meshes of 50 bones, at 150 rows each, would go four at a time, and
  // a batch of ten as 4, 4 and 2.
  const std::size_t mostAtOnce = gl::maxBoneRows / (BoneCount(*item.mesh) * rowsPerMatrix);
  int triangles = 0;
  for (std::size_t first = 0; first < batch.size(); first += mostAtOnce) {
    triangles += DrawSkinned(batch.subspan(first, std::min(mostAtOnce, batch.size() - first)));
  }
  return triangles;
}

int MeshBatcher::DrawRigid(Batch batch) {
  rows.clear();
  for (const DrawItem& item : batch) AddRows(*item.matrix);
  gl::Upload<Vec4>(GL_ARRAY_BUFFER, instances, rows, GL_STREAM_DRAW);
  for (GLuint row = 0; row < rowsPerMatrix; ++row) {
    const GLuint location = gl::GpuMesh::firstInstanceLocation + row;
    gl::SetAttribute(location, 4, GL_FLOAT, false, rowsPerMatrix * sizeof(Vec4), row * sizeof(Vec4));
    glVertexAttribDivisor(location, 1);
  }
  return Submit(batch);
}

int MeshBatcher::DrawSkinned(Batch batch) {
  rows.clear();
  for (const DrawItem& item : batch) {
    for (std::size_t bone = 0; bone < BoneCount(*item.mesh); ++bone) AddRows(item.skin->SkinMatrix(bone));
  }
  // Padded to full length, because the bound buffer has to cover the whole block that the shader
  // declares.
  rows.resize(gl::maxBoneRows);
  gl::Upload<Vec4>(GL_UNIFORM_BUFFER, bones, rows, GL_STREAM_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, gl::bonesBlock, bones);
  return Submit(batch);
}

int MeshBatcher::Submit(Batch batch) {
  ++RenderStats::Last().draws;
  const DrawItem& item = batch.front();
  return gl::GpuMesh::Of(*item.mesh).Draw(item.firstSlot, item.slotCount, static_cast<int>(batch.size()));
}

void MeshBatcher::AddRows(const Mat4& matrix) {
  // GLM stores columns, so the transpose's columns are the matrix's rows; the fourth, 0, 0, 0, 1
  // for a placement, is dropped.
  const Mat4 turned = glm::transpose(matrix);
  rows.insert(rows.end(), {turned[0], turned[1], turned[2]});
}

}  // namespace sorvane
