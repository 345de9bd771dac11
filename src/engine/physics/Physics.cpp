/*
 * Answers ray queries from the shared collision world, moves bodies by their velocity and passes
 * the contact step on. Linecast goes through Raycast and that through RaycastAll, so all three
 * share one filter and one order, and even a single hit costs the full search.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/Body.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/Node.h"

namespace sorvane::Physics {

std::vector<RayHit> RaycastAll(const Ray& ray, LayerMask layers, float maxDistance) {
  // With a direction of length one, distances along the ray are world units and compare directly
  // with maxDistance.
  const Ray unit{ray.origin, Normalized(ray.direction)};
  std::vector<RayHit> hits;
  if (unit.direction == Vec3{}) return hits;

  CollisionWorld::Shared().Along(unit, maxDistance, [&](CollisionWorld::Entry& entry) {
    if (!(layers & MaskOf(entry.collider.node->Layer()))) return;
    if (const auto hit = entry.shape.Cast(unit, maxDistance)) {
      hits.push_back({entry.collider, entry.collider.node, unit.PointAt(hit->distance), hit->normal, hit->distance});
    }
  });
  // Stable, so hits at equal distances keep the order in which the world gave them.
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::optional<RayHit> Raycast(const Ray& ray, LayerMask layers, float maxDistance) {
  const std::vector<RayHit> hits = RaycastAll(ray, layers, maxDistance);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::optional<RayHit> Linecast(const Vec3& from, const Vec3& to, LayerMask layers) {
  // From (0, 0, 0) to (0, 3, 4) the limit is 5, so nothing beyond `to` counts.
  return Raycast({from, to - from}, layers, distance(from, to));
}

void MoveBodies(float seconds) {
  for (const Body* body : ActiveSet<Body>::All()) {
    if (body->velocity != Vec3{}) body->node->SetPosition(body->node->Position() + body->velocity * seconds);
  }
}

void DeliverContacts() { Contacts::Update(); }

}  // namespace sorvane::Physics
