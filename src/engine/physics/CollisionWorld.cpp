/*
 * Finds the colliders near a ray or another collider through a Bullet tree of padded boxes. Adding
 * or moving one only lists it as stale; Refresh, which both queries run first, moves the shapes
 * and updates the leaves. Only boxes are compared, so a visitor must test the shape itself. Leaves
 * point to entries in the map, whose addresses hold while it grows.
 */
#include "engine/physics/CollisionWorld.h"

#include "engine/base/Immortal.h"
#include "engine/physics/BulletMath.h"
#include "engine/scene/Node.h"

namespace sorvane {
namespace {

/// So that a flat collider still has a box to hit.
constexpr float padding = 0.01F;

struct Forwarder final : btDbvt::ICollide {
  explicit Forwarder(const CollisionWorld::Visitor& visit) : visit(visit) {}

  using btDbvt::ICollide::Process;
  void Process(const btDbvtNode* leaf) override { visit(*static_cast<CollisionWorld::Entry*>(leaf->data)); }

  const CollisionWorld::Visitor& visit;
};

}  // namespace

CollisionWorld& CollisionWorld::Shared() { return Immortal<CollisionWorld>(); }

void CollisionWorld::Add(Collider& collider) {
  entries.try_emplace(&collider, collider);
  MarkMoved(collider);
}

void CollisionWorld::Remove(const Collider& collider) {
  const auto found = entries.find(&collider);
  if (found == entries.end()) return;
  if (found->second.leaf) tree.remove(found->second.leaf);
  // A pointer left in the list would make EntryOf throw at the next Refresh.
  if (found->second.stale) std::erase(stale, &collider);
  entries.erase(found);
}

void CollisionWorld::MarkMoved(const Collider& collider) {
  // The flag mirrors membership in the list, so a collider that moves many times between queries
  // is listed once.
  if (!std::exchange(EntryOf(collider).stale, true)) stale.push_back(&collider);
}

void CollisionWorld::Refresh() {
  for (const Collider* collider : stale) {
    Entry& entry = EntryOf(*collider);
    entry.stale = false;
    entry.shape.MoveTo(*collider->node);
    const Bounds bounds = collider->WorldBounds();
    if (bounds.Empty()) continue;
    btDbvtVolume box = btDbvtVolume::FromMM(ToBullet(bounds.min - padding), ToBullet(bounds.max + padding));
    if (entry.leaf) {
      tree.update(entry.leaf, box);
    } else {
      entry.leaf = tree.insert(box, &entry);
    }
  }
  if (!stale.empty()) tree.optimizeIncremental(static_cast<int>(stale.size()));
  stale.clear();
}

void CollisionWorld::Along(const Ray& ray, float maxDistance, const Visitor& visit) {
  Refresh();
  // Written this way round, the test also turns away a distance that is not a number.
  if (tree.empty() || !(maxDistance > 0)) return;
  const btDbvtVolume& all = tree.m_root->volume;
  // No box reaches farther from the origin than this, so even an infinite distance gets a finite
  // end point. With the centre 10 away and a diagonal of 4, the ray ends at 14 plus the padding.
  const float beyondAll = distance(ray.origin, FromBullet(all.Center())) + all.Lengths().length();
  Forwarder forwarder(visit);
  btDbvt::rayTest(tree.m_root, ToBullet(ray.origin), ToBullet(ray.PointAt(std::min(maxDistance, beyondAll) + padding)),
                  forwarder);
}

void CollisionWorld::Around(const Collider& collider, const Visitor& visit) {
  Refresh();
  Forwarder forwarder(visit);
  if (const btDbvtNode* leaf = EntryOf(collider).leaf) tree.collideTV(tree.m_root, leaf->volume, forwarder);
}

}  // namespace sorvane
