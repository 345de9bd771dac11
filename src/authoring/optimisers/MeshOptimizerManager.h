#pragma once

#include "authoring/optimisers/SceneOptimizer.h"
#include "engine/render/Mesh.h"

namespace sorvane {

class MeshRenderer;

/// Hides the root, and puts beside it one merged mesh for each material that was drawn below it.
class MeshOptimizerManager final : public SceneOptimizer {
 public:
  Ref<Node> combinedMeshes;  ///< The result of the last run, which the next one replaces.

  void Optimize() override;
  void CombineMeshes(const std::vector<Ref<Node>>& list) const;

  /// One mesh for each sub-mesh, with only the vertices it uses and with normals worked out anew.
  static std::vector<Mesh> SeperateMeshToSubmashes(const MeshRenderer& currentMeshRenderer);
};

}  // namespace sorvane
