/*
 * Builds the moving part of doors and curtains: a trigger volume under a managed doorway, and
 * leaves whose animators switch between two poses. The doorway has to be made first, as the leaves
 * become its children.
 */
#include "content/furniture/DoorParts.h"

#include "core/Layers.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "world/triggers/DoorManager.h"
#include "world/triggers/DoorManagerDirectionEnter.h"

namespace sorvane::DoorParts {
namespace {

/// The name of the trigger volume, and so of the bool that it sets.
constexpr const char* someoneNear = "Near";

}  // namespace

Ref<Node> AddDoorway(const Ref<Node>& parent, const Bounds& reach) {
  Ref<Node> doorway = parent->AddChild("Doorway");
  doorway->Add<DoorManager>();
  const Ref<Node> trigger = doorway->AddChild(someoneNear);
  trigger->SetLayer(Layers::standard);
  trigger->Add<BoxCollider>(reach)->SetTrigger(true);
  trigger->Add<DoorManagerDirectionEnter>();
  return doorway;
}

Ref<Node> AddLeaf(const Ref<Node>& doorway, const Vec3& at, const ClipPtr& resting, const ClipPtr& moved) {
  // The callers' clips hold one still pose each, so the fades below are the whole movement: 0.3 to
  // move and a slower 0.45 to return.
  const StateMachinePtr machine = StateMachine::Make();
  machine->AddBool(someoneNear);
  machine->Base().AddState("Resting", resting);
  machine->Base().AddState("Moved", moved);
  machine->Base().AddTransition("Resting", "Moved").When(someoneNear).Fade(0.3F);
  machine->Base().AddTransition("Moved", "Resting").When(someoneNear, false).Fade(0.45F);
  // The animator sits here, so the clips name their targets relative to this node.
  Ref<Node> leaf = doorway->AddChild("door", at);
  leaf->Add<Animator>(machine);
  return leaf;
}

}  // namespace sorvane::DoorParts
