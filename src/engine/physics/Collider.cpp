/*
 * Keeps the collision world, the set of triggers and the contacts in step with a collider. Changes
 * made while it is not running only alter its fields, and OnEnable registers what they have
 * become.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/CollisionWorld.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/Node.h"

namespace sorvane {

// Only triggers join the active set; the collision world holds them all.
void Collider::SetTrigger(bool isTrigger) {
  if (std::exchange(trigger, isTrigger) == isTrigger || !Running()) return;
  isTrigger ? ActiveSet<Collider>::Join(this) : ActiveSet<Collider>::Leave(this);
}

void Collider::SetShape(Shape newShape) {
  shape = std::move(newShape);
  if (!Running()) return;
  // An entry takes its shape when it is made, so a new shape, or a mesh changed in place, needs a
  // new entry.
  CollisionWorld::Shared().Remove(*this);
  CollisionWorld::Shared().Add(*this);
}

Bounds Collider::WorldBounds() const { return PlacedShape::LocalBounds(shape).Transformed(node->LocalToWorld()); }

void Collider::OnEnable() {
  CollisionWorld::Shared().Add(*this);
  if (trigger) ActiveSet<Collider>::Join(this);
}

void Collider::OnDisable() {
  CollisionWorld::Shared().Remove(*this);
  if (trigger) ActiveSet<Collider>::Leave(this);
  Contacts::Leave(*this);
}

void Collider::OnMoved() { CollisionWorld::Shared().MarkMoved(*this); }

}  // namespace sorvane
