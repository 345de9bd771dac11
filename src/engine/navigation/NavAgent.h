#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace sorvane {

class NavRoute;

/// Finds the way for its node. It only proposes a velocity; something else moves the node, and the agent follows it and
/// keeps it on the ground.
class NavAgent final : public Component {
 public:
  float speed = 1;  ///< The length of the proposed velocity on an open way.
  float radius = 1.5F;
  float stoppingDistance = 0;

  NavAgent();
  NavAgent(const NavAgent& original);
  ~NavAgent() override;

  /// Cheap to call every frame with the same point.
  void SetDestination(const Vec3& point);
  void ClearDestination();
  const std::optional<Vec3>& Destination() const { return destination; }

  /// Toward the next corner, giving way to others; zero without a destination and on arrival.
  Vec3 DesiredVelocity() const { return velocity; }

  /// Along the way; in a straight line until the next frame has found one.
  float RemainingDistance() const;

  /// At the destination or, where walls forbid that, as near to it as it can come.
  bool Arrived() const;

  void OnEnable() override;
  void OnDisable() override;

  /// The engine's part. All agents follow their nodes before any of them steers, in the order of `agents`.
  void Follow();
  static void SteerAll(const std::vector<NavAgent*>& agents);

 private:
  /// Gives way to those of `others` in its way, in their order.
  void Steer(const std::vector<const NavAgent*>& others);
  /// Sideways, and always weaker than the pull of the way: nobody is ever held up for good.
  Vec3 GiveWay(const Vec3& heading, const std::vector<const NavAgent*>& others) const;

  std::unique_ptr<NavRoute> route;
  std::optional<Vec3> destination;
  std::optional<float> remaining;
  Vec3 position;
  Vec3 velocity;
  bool onGround = false;
};

}  // namespace sorvane
