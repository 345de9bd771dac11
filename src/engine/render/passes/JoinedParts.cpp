#include "engine/render/passes/JoinedParts.h"

#include <algorithm>

#include "engine/render/gl/GpuMesh.h"
#include "engine/scene/Node.h"

namespace sorvane {
namespace {

/// How many calls a joined mesh may go unused before it is let go.
constexpr std::uint64_t unusedJoinsKept = 120;

bool Joinable(const DrawItem& item) {
  return item.skin && item.skin->mesh.get() == item.mesh && !item.mesh->uploadedWhileDrawn && !item.skin->bones.empty();
}

/// Items that may share a draw once their meshes are joined: the same look on the same skeleton.
auto JoinKey(const DrawItem& item) {
  return std::tuple(item.skin->bones.front().Get(), item.skin->bones.size(),
                    item.material ? item.material->LookHash() : 0, item.receivesShadows, item.mirrored);
}

bool SameSkeleton(const DrawItem& one, const DrawItem& other) {
  return one.skin->bones == other.skin->bones && one.mesh->bindPoses == other.mesh->bindPoses;
}

/// Keeps an attribute only where some part has it; a part that lacks it is given the value that its graphics copy
/// would have had.
template <class T>
void Add(std::vector<T>& list, bool kept, const std::vector<T>& from, std::size_t index, const T& absent) {
  if (kept) list.push_back(index < from.size() ? from[index] : absent);
}

template <class T>
bool AnyHas(std::span<const DrawItem* const> items, std::vector<T> Mesh::*list) {
  return std::ranges::any_of(items, [&](const DrawItem* item) { return !(item->mesh->*list).empty(); });
}

template <class T>
void Drop(std::vector<T>& list) {
  std::vector<T>().swap(list);
}

/// The items' triangles, in their order, with only the vertices that they use. Once its graphics copy is made, nothing
/// reads the vertices again, so they are not kept.
MeshPtr JoinedMesh(std::span<const DrawItem* const> items) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = items.front()->mesh->name + " and others";
  mesh->bindPoses = items.front()->mesh->bindPoses;
  mesh->subMeshes.resize(1);
  const bool normals = AnyHas(items, &Mesh::normals);
  const bool uvs = AnyHas(items, &Mesh::uvs);
  const bool lightmapUvs = AnyHas(items, &Mesh::lightmapUvs);
  const bool colors = AnyHas(items, &Mesh::colors);
  std::vector<std::uint32_t>& triangles = mesh->subMeshes.front();
  for (const DrawItem* item : items) {
    const Mesh& part = *item->mesh;
    std::vector<std::uint32_t> renumbered(part.positions.size(), UINT32_MAX);
    for (int slot = item->firstSlot; slot < item->firstSlot + item->slotCount; ++slot) {
      for (const std::uint32_t index : part.subMeshes[slot]) {
        if (renumbered[index] == UINT32_MAX) {
          renumbered[index] = static_cast<std::uint32_t>(mesh->positions.size());
          mesh->positions.push_back(part.positions[index]);
          Add(mesh->normals, normals, part.normals, index, worldUp);
          Add(mesh->uvs, uvs, part.uvs, index, {});
          Add(mesh->lightmapUvs, lightmapUvs, part.lightmapUvs, index, {});
          Add(mesh->colors, colors, part.colors, index, Colors::white);
          Add(mesh->boneWeights, true, part.boneWeights, index, {});
        }
        triangles.push_back(renumbered[index]);
      }
    }
  }
  gl::GpuMesh::Of(*mesh);
  Drop(mesh->positions);
  Drop(mesh->normals);
  Drop(mesh->uvs);
  Drop(mesh->lightmapUvs);
  Drop(mesh->colors);
  Drop(mesh->boneWeights);
  Drop(mesh->subMeshes);
  return mesh;
}

}  // namespace

void JoinedParts::Join(std::vector<DrawItem>& items) {
  ++joins;
  std::vector<const DrawItem*> candidates;
  for (const DrawItem& item : items) {
    if (Joinable(item)) candidates.push_back(&item);
  }
  std::ranges::stable_sort(candidates, {}, [](const DrawItem* item) { return JoinKey(*item); });

  // Each joined item, with the part of it that comes first in `items`, whose place it takes.
  std::vector<std::pair<const DrawItem*, DrawItem>> joinedItems;
  std::vector<const DrawItem*> gone;
  for (auto first = candidates.begin(); first != candidates.end();) {
    const auto end =
        std::find_if(first, candidates.end(), [&](const DrawItem* item) { return JoinKey(*item) != JoinKey(**first); });
    std::vector<const DrawItem*> group;
    std::copy_if(first, end, std::back_inserter(group),
                 [&](const DrawItem* item) { return SameSkeleton(*item, **first); });
    first = end;
    if (group.size() < 2) continue;
    DrawItem together = *group.front();
    together.mesh = MeshFor(group);
    together.firstSlot = 0;
    together.slotCount = 1;
    together.depth = std::ranges::min(group, {}, &DrawItem::depth)->depth;
    together.nearest = std::ranges::min(group, {}, &DrawItem::nearest)->nearest;
    joinedItems.emplace_back(std::ranges::min(group), together);
    gone.insert(gone.end(), group.begin(), group.end());
  }
  std::erase_if(joined, [&](const auto& entry) { return joins - entry.second.lastUse > unusedJoinsKept; });
  if (gone.empty()) return;

  // In the order of the items, and not of the keys, which hold addresses that change from run to run: the order
  // settles which of two surfaces that lie on each other shows.
  std::ranges::sort(gone);
  std::ranges::sort(joinedItems, {}, &std::pair<const DrawItem*, DrawItem>::first);
  std::vector<DrawItem> kept;
  kept.reserve(items.size() - gone.size() + joinedItems.size());
  auto next = joinedItems.begin();
  for (const DrawItem& item : items) {
    if (!std::ranges::binary_search(gone, &item)) kept.push_back(item);
    if (next != joinedItems.end() && next->first == &item) kept.push_back((next++)->second);
  }
  items = std::move(kept);
}

const Mesh* JoinedParts::MeshFor(std::span<const DrawItem* const> items) {
  std::vector<Piece> pieces;
  for (const DrawItem* item : items) {
    pieces.emplace_back(item->mesh, item->mesh->Revision(), item->firstSlot, item->slotCount);
  }
  Joined& entry = joined[pieces];
  const bool current =
      entry.mesh && entry.mesh->gpu.resource && std::ranges::none_of(entry.parts, &std::weak_ptr<const Mesh>::expired);
  if (!current) {
    entry.parts.clear();
    for (const DrawItem* item : items) entry.parts.emplace_back(item->skin->mesh);
    entry.mesh = JoinedMesh(items);
  }
  entry.lastUse = joins;
  return entry.mesh.get();
}

}  // namespace sorvane
