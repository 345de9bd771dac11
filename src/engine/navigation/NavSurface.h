#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace sorvane {

/// A level rectangle of ground, centred on its node, that agents may walk on. Surfaces that touch are one ground.
class NavSurface final : public Component {
 public:
  explicit NavSurface(const Vec2& size) : size(size) {}

  /// Along the node's x and z.
  const Vec2& Size() const { return size; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec2 size;
};

}  // namespace sorvane
