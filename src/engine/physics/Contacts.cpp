/*
 * Finds the pairs of a trigger and another collider that overlap, compares them with the pairs
 * kept from before, and tells the components on both sides who came in and who went out. Update
 * takes a fresh picture, ends what is no longer in it, then begins what is new, while Leave ends
 * one collider's pairs straight away. Both share one list, which is changed before the listeners
 * are called, so a listener that calls back in meets the new state.
 */
#include "engine/physics/Contacts.h"

#include <algorithm>

#include "engine/physics/Body.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/Node.h"

namespace sorvane::Contacts {
namespace {

struct Contact {
  Ref<Collider> trigger;
  Ref<Collider> other;

  // Two triggers that overlap find each other from both sides; counting (A, B) and (B, A) as equal
  // makes them one contact.
  bool operator==(const Contact& contact) const {
    return (trigger == contact.trigger && other == contact.other) ||
           (trigger == contact.other && other == contact.trigger);
  }
};

using Report = void (Component::*)(Collider&);

std::vector<Contact> contacts;

bool Among(const std::vector<Contact>& list, const Contact& contact) {
  return std::ranges::find(list, contact) != list.end();
}

/// Destroyed colliders keep their memory until the frame ends, so both stay readable whatever the listeners do.
void Tell(const Contact& contact, Report report) {
  if (!contact.trigger || !contact.other) return;
  Collider* first = contact.trigger.Get();
  Collider* second = contact.other.Get();
  for (const auto& [own, theirs] : {std::pair(first, second), std::pair(second, first)}) {
    // Asked again for the second side, because the first side's listeners may have taken a node
    // away.
    if (!own->node || !theirs->node) return;
    const auto call = [report, theirs = theirs](Component& component) { (component.*report)(*theirs); };
    const Ref<Body> body = own->node->GetInParents<Body>();
    own->node->Notify(call);
    // A body on the collider's own node was already reached by the call above.
    if (body && body->node != own->node) body->node->Notify(call);
  }
}

std::vector<Contact> FindAll() {
  CollisionWorld& world = CollisionWorld::Shared();
  std::vector<Contact> found;
  for (Collider* trigger : ActiveSet<Collider>::All()) {
    const Ref<Body> carrier = trigger->node->GetInParents<Body>();
    world.Around(*trigger, [&](CollisionWorld::Entry& entry) {
      if (entry.collider.GetShape().mesh && !entry.collider.IsTrigger()) return;
      const Contact contact{trigger, entry.collider};
      // Colliders under the same body make no contact, and neither do two without a body, as both
      // lookups are then null. This also rules out the trigger itself.
      if (entry.collider.node->GetInParents<Body>() == carrier || Among(found, contact)) return;
      if (world.EntryOf(*trigger).shape.Overlaps(entry.shape)) found.push_back(contact);
    });
  }
  return found;
}

/// Takes the contacts out one by one, since a listener may end others.
template <class Ends>
void EndAll(const Ends& ends) {
  for (auto ended = std::ranges::find_if(contacts, ends); ended != contacts.end();
       ended = std::ranges::find_if(contacts, ends)) {
    const Contact contact = *ended;
    contacts.erase(ended);
    Tell(contact, &Component::OnTriggerExit);
  }
}

}  // namespace

void Update() {
  const std::vector<Contact> present = FindAll();
  EndAll([&](const Contact& contact) { return !Among(present, contact); });
  for (const Contact& contact : present) {
    // Listeners told earlier in this update may have destroyed or stopped a collider that was
    // found.
    const bool holds = contact.trigger && contact.other && contact.trigger->Running() && contact.other->Running();
    if (!holds || Among(contacts, contact)) continue;
    contacts.push_back(contact);
    Tell(contact, &Component::OnTriggerEnter);
  }
}

void Leave(Collider& collider) {
  EndAll(
      [&](const Contact& contact) { return contact.trigger.Get() == &collider || contact.other.Get() == &collider; });
}

}  // namespace sorvane::Contacts
