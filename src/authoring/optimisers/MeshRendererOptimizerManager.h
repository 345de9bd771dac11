#pragma once

#include "authoring/optimisers/SceneOptimizer.h"

namespace sorvane {

/// Gives every renderer at and below the root the same settings.
class MeshRendererOptimizerManager final : public SceneOptimizer {
 public:
  bool castShadows = false;
  bool reciveShadows = false;
  bool useLightProbes = false;
  bool moutionVectors = false;
  bool reflectionProbes = false;
  bool isStatic = false;

  void Optimize() override { SetParameters(Collected()); }
  void SetParameters(const std::vector<Ref<Node>>& list) const;
};

}  // namespace sorvane
