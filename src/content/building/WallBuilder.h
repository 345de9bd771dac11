#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"

namespace sorvane {

class WallInspector;

/// Builds the walls of one house, which share their meshes and their paint.
class WallBuilder {
 public:
  WallBuilder();

  /// A wall under the storey's "Walls", with a pole of its own at each end under "Poles". It faces along `yaw`, and its
  /// cells run from `firstTile` to the right as seen from inside.
  Ref<WallInspector> Add(const Ref<Node>& storey, const Vec3& firstTile, float yaw, int cellCount) const;

 private:
  void AddCell(const Ref<Node>& wall, const Vec3& tile, float yaw) const;
  Ref<Node> AddPole(const Ref<Node>& poles, const Vec3& at) const;

  std::vector<MaterialPtr> materials;
  MaterialPtr shadeMaterial;
  MeshPtr fullCell;
  MeshPtr lowCell;
  MeshPtr fullPole;
  MeshPtr lowPole;
  MeshPtr shade;
};

}  // namespace sorvane
