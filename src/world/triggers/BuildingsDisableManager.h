#pragma once

#include "engine/scene/Component.h"

namespace sorvane {

/// Hides the neighbours' houses while they are inside its trigger, so that they never block the view.
class BuildingsDisableManager final : public Component {
 public:
  static void DisableMeshRenderers(const Ref<Node>& root, bool show);

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace sorvane
