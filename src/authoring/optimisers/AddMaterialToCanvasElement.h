#pragma once

#include "authoring/optimisers/SceneOptimizer.h"
#include "engine/ui/Image.h"

namespace sorvane {

/// Gives every interface image at and below the root one material.
class AddMaterialToCanvasElement final : public SceneOptimizer {
 public:
  MaterialPtr material;

  void Optimize() override { AddMaterial(Collected()); }

  void AddMaterial(const std::vector<Ref<Node>>& list) const {
    for (const Ref<Node>& object : list) {
      if (const Ref<Image> image = object->Get<Image>()) image->material = material;
    }
  }
};

}  // namespace sorvane
