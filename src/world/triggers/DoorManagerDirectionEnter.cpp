/*
 * Forwards trigger contacts to the DoorManager above this node. The node's own name goes along as
 * the direction, so it must match an animator parameter.
 */
#include "world/triggers/DoorManagerDirectionEnter.h"

#include "engine/scene/Node.h"
#include "world/triggers/DoorManager.h"

namespace sorvane {

void DoorManagerDirectionEnter::OnTriggerEnter(Collider& other) {
  if (const auto door = node->GetInParents<DoorManager>()) door->OnDirectionEnter(other, node->name);
}

void DoorManagerDirectionEnter::OnTriggerExit(Collider& other) {
  if (const auto door = node->GetInParents<DoorManager>()) door->OnDirectionExit(other, node->name);
}

}  // namespace sorvane
