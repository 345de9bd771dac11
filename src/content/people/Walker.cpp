/*
 * Puts a physics body, a capsule and a navigation agent on a person's root node and passes her
 * right hand's cloth on.
 */
#include "content/people/Walker.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "simulation/people/HumanMoveManager.h"

namespace sorvane {
namespace {

constexpr float bodyRadius = 1.6F;
constexpr float bodyHeight = 18;

/// Wider than her body: skirts flare and arms swing.
constexpr float personalSpace = 1.9F;

}  // namespace

Ref<NavAgent> MakeWalker(const Person& person) {
  person.root->Add<Body>();
  // The centre is raised by half the height, to 9, because the root lies at her feet.
  person.root->Add<CapsuleCollider>(bodyRadius, bodyHeight, Vec3{0, bodyHeight / 2, 0});
  person.root->Add<HumanMoveManager>()->rightHendCloth = person.rightHandCloth;

  Ref<NavAgent> agent = person.root->Add<NavAgent>();
  agent->radius = personalSpace;
  return agent;
}

}  // namespace sorvane
