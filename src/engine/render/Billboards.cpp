/*
 * Keeps enabled billboards in their `ActiveSet` and offers helpers for filling a mesh.
 */
#include "engine/render/Billboards.h"

#include "engine/scene/ActiveSet.h"

namespace sorvane {

void Billboards::OnEnable() { ActiveSet<Billboards>::Join(this); }
void Billboards::OnDisable() { ActiveSet<Billboards>::Leave(this); }

void Billboards::AddVertex(Mesh& mesh, const Vec3& position, const Vec2& uv, const Color& color) {
  mesh.positions.push_back(position);
  mesh.uvs.push_back(uv);
  mesh.colors.push_back(color);
}

void Billboards::JoinLastFour(Mesh& mesh) {
  // Needs at least four vertices and a sub-mesh. With eight vertices `first` is 4, giving
  // triangles 4, 5, 6 and 6, 5, 7.
  const auto first = static_cast<std::uint32_t>(mesh.positions.size() - 4);
  for (const std::uint32_t corner : {0, 1, 2, 2, 1, 3}) mesh.subMeshes.front().push_back(first + corner);
}

}  // namespace sorvane
