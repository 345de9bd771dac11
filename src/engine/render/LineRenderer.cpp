/*
 * Builds a ribbon facing the camera: points go to world space, repeats in a row are dropped, and
 * each remaining point gives two vertices that are joined to the pair before.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace sorvane {

void LineRenderer::Build(const Camera& camera, Mesh& mesh) const {
  std::vector<Vec3> path;
  for (const Vec3& point : points) {
    const Vec3 world = inWorldSpace ? point : node->TransformPoint(point);
    if (path.empty() || !SamePoint(path.back(), world)) path.push_back(world);
  }
  const int last = static_cast<int>(path.size()) - 1;
  if (last < 1) return;

  for (int index = 0; index <= last; ++index) {
    // Counts points, not distance: the second of five is at 0.25 however far away it lies.
    const float way = static_cast<float>(index) / static_cast<float>(last);
    // Runs from neighbour to neighbour; an end point stands in for its missing one.
    const Vec3 along = path[std::min(index + 1, last)] - path[std::max(index - 1, 0)];
    const Vec3 sight = camera.orthographic ? camera.node->Forward() : path[index] - camera.node->Position();
    const Vec3 side = Normalized(cross(sight, Normalized(along))) * (Lerp(startWidth, endWidth, way) / 2);
    const Color color = Lerp(startColor, endColor, way);
    AddVertex(mesh, path[index] - side, {way, 0}, color);
    AddVertex(mesh, path[index] + side, {way, 1}, color);
    if (index > 0) JoinLastFour(mesh);
  }
}

}  // namespace sorvane
