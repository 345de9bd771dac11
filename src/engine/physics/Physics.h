#pragma once

#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/physics/Collider.h"

namespace sorvane {

struct RayHit {
  Ref<Collider> collider;
  Ref<Node> node;  ///< The collider's.
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

/// Rays hit the enabled colliders (triggers too) of active nodes, where they are at this moment. A ray that starts
/// inside a collider does not hit it.
namespace Physics {

std::optional<RayHit> Raycast(const Ray& ray, LayerMask layers = allLayers, float maxDistance = unlimited);
std::optional<RayHit> Linecast(const Vec3& from, const Vec3& to, LayerMask layers = allLayers);

/// One hit for each collider, the nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, LayerMask layers = allLayers, float maxDistance = unlimited);

/// The engine's part. Bodies move every frame, so that they never judder; contacts are found each fixed step.
void MoveBodies(float seconds);
void DeliverContacts();

}  // namespace Physics
}  // namespace sorvane
