#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace sorvane {

/// A box in its node's space that agents walk around, for as long as it is enabled and wherever it is moved.
class NavObstacle final : public Component {
 public:
  enum class Kind {
    Wall,       ///< Never crossed.
    Furniture,  ///< Crossed only when there is no other way.
  };

  NavObstacle(Kind kind, const Vec3& size, const Vec3& center = {}) : kind(kind), size(size), center(center) {}

  Kind GetKind() const { return kind; }
  const Vec3& Size() const { return size; }
  const Vec3& Center() const { return center; }

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

 private:
  Kind kind;
  Vec3 size;
  Vec3 center;
};

}  // namespace sorvane
