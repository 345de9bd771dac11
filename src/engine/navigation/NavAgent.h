#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace sorvane {

/// Finds the way for its node. It only proposes a velocity; something else moves the node, and the agent follows it and
/// keeps it on the ground.
class NavAgent final : public Component {
 public:
  float speed = 1;  ///< The length of the proposed velocity on an open way.
  float radius = 1.5F;
  float stoppingDistance = 0;

  /// Cheap to call every frame with the same point.
  void SetDestination(const Vec3& point);
  void ClearDestination();
  const std::optional<Vec3>& Destination() const { return destination; }

  /// Toward the next corner, giving way to others; zero without a destination and on arrival.
  Vec3 DesiredVelocity() const;

  /// Along the way.
  float RemainingDistance() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::optional<Vec3> destination;
};

}  // namespace sorvane
