/*
 * Keeps a list of who stands in which trigger, opens the door on the first entry and closes it
 * when the list runs empty. Entry and exit both go through Swing, which drives the leaves and the
 * human manager's `slow` flag together.
 */
#include "world/triggers/DoorManager.h"

#include "core/Layers.h"
#include "core/SC.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "simulation/people/HumanManager.h"

namespace sorvane {

void DoorManager::OnCreate() {
  doorAnimators.clear();
  for (const Ref<Node>& child : node->Children()) {
    if (const auto animator = child->Get<Animator>(); animator && child->name == "door") {
      doorAnimators.push_back(animator);
    }
  }
}

void DoorManager::OnDirectionEnter(const Collider& other, const std::string& direction) {
  if (other.node->Layer() != Layers::human) return;
  visits.push_back({other.node, direction});
  if (open) return;
  // Kept until the next opening, so that closing resets the parameter that opened the door, even
  // if the last person leaves by another trigger.
  openedBy = direction;
  Swing(true);
}

void DoorManager::OnDirectionExit(const Collider& other, const std::string& direction) {
  const auto left = std::erase_if(visits, [&](const Visit& visit) {
    // Visits of people whose node is gone are dropped here too, or they would hold the door open.
    return !visit.human || (visit.human == other.node && visit.direction == direction);
  });
  // An exit that matches no visit must not swing the door.
  if (left == 0) return;
  if (visits.empty()) Swing(false);
  Log::Info("namesOfHumans EXIT " + std::to_string(visits.size()));
}

void DoorManager::OnDisable() {
  visits.clear();
  if (open) Swing(false);
}

void DoorManager::Swing(bool opening) {
  open = opening;
  for (const Ref<Animator>& leaf : doorAnimators) {
    if (leaf) leaf->SetBool(openedBy, opening);
  }
  if (SC::humanManager) SC::humanManager->slow = opening;
}

}  // namespace sorvane
