#pragma once

#include "engine/scene/Component.h"

namespace sorvane::Kestrova {

/// Gives a skinned part's mesh collider the shape that the part is drawn with, so that taps land on the cloth.
class SkinnedCollisionHelper final : public Component {
 public:
  /// Rebuilds in the next frame.
  bool forceUpdate = false;

  void UpdateCollisionMesh() const;

  void OnStart() override;
  void OnFrame() override;
};

}  // namespace sorvane::Kestrova
