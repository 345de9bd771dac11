/*
 * Steers the shop girl from frame to frame. A tap, an idle spell or a carrying trip chooses a goal
 * and raises moveCustomerToObj, and the frame then walks her there until HasArrived lets Stop end
 * the walk. The goal lives in goToElement, refToPosForHuman and moveToPos, which free walks and
 * trips share, so settingOrder decides which of the two may use them in a frame. The mover does
 * the turning and stepping from the velocity it is handed, zero included.
 */
#include "simulation/people/HumanManager.h"

#include <fmt/format.h>

#include "core/Input.h"
#include "core/SC.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "simulation/people/HumanMoveManager.h"
#include "simulation/storage/StorageManager.h"
#include "simulation/tutorial/TutorialManager.h"
#include "world/elements/ElementObject.h"

namespace sorvane {
namespace {

// A free walk ends within this distance; doubled, it bounds how far Stop may shift her onto her
// spot.
constexpr float arrivalDistance = 1;

/// A frame in which she moves less than this counts as standing.
constexpr float standingDistance = 0.1F;

/// Seconds until she goes back to a register, and the same after a walk to a rack.
constexpr float idleSeconds = 3;
constexpr float idleSecondsAtRack = 0.5F;

constexpr float sameSpotDistance = 0.2F;

// During the tutorial she works only at the two steps that need her, hanging an order and
// collecting money.
bool OnDuty() {
  return SC::tutorialManager->IsFinished() || SC::tutorialManager->IsAt(TutorialState::SetOnRack) ||
         SC::tutorialManager->IsAt(TutorialState::CollectMoney);
}

}  // namespace

void HumanManager::OnStart() {
  humanMover = human->node->Get<HumanMoveManager>();
  target = Scene::Find("3DScene/Target");
  ShowBtn(SC::tutorialManager->IsFinished());
}

// The pointer is read before the walking, so a tap sets her off in the same frame.
void HumanManager::OnFrame() {
  standingOn.Follow(GetHumanPosition());
  if (editHuman) TurnByDrag();
  if (!OnDuty()) {
    // Zero is still handed over, so that the walking animation dies down instead of keeping its
    // last input.
    humanMover->Move({});
    return;
  }

  currentTime += Time::frame;
  ReadPointer();
  human->speed = settingOrder ? setOrderSpeed : normalSpeed;

  if (!settingOrder) {
    ReturnWhenIdle();
    WalkFreely();
  } else if (currentTime > maxNotMoveingTime && !arrival.Running()) {
    // Plans the current leg afresh each time maxNotMoveingTime runs out. This waits while an
    // arrival is being finished, since that routine plans the next leg itself.
    Log::Info("CHANGE TO NEXT ELEMENT OBJECT");
    MoveOrderToNextElement();
  } else {
    WalkOnTrip();
  }
  lastPosition = GetHumanPosition();
}

void HumanManager::ReturnWhenIdle() {
  const bool stands = distance(GetHumanPosition(), lastPosition) < standingDistance;
  const bool poses = editHuman && lerpToHuman;
  // Posing in the gliding dress-up view holds the count at zero, so she does not wander off before
  // the camera.
  currentStanding = stands && !poses ? currentStanding + Time::frame : 0;
  if (currentStanding < (changedWaiting ? idleSecondsAtRack : idleSeconds)) return;

  currentStanding = 0;
  changedWaiting = false;
  const std::vector<ElementPtr>& registers = SC::storageManager->listOfCashRegisters;
  if (registers.empty()) return;

  // Of several registers, the newest is left to itself.
  ReleaseSpot();
  goToElement = registers[Random().Int(0, static_cast<int>(registers.size()) - 2)];
  moveCustomerToObj = true;
}

void HumanManager::WalkFreely() {
  // The furniture may lose its model while she is on her way; the walk is then dropped before
  // anything reads its position.
  if (goToElement && !goToElement->refToModel) {
    goToElement = nullptr;
    moveCustomerToObj = false;
  }
  if (!moveCustomerToObj) {
    OpenTargetSelection(false);
    humanMover->Move({});
    return;
  }

  // Looked up anew on each walking frame, so she follows furniture that moves. After a tap on the
  // floor there is no element, and moveToPos stays as the tap left it.
  FindNearestPositionForElement(goToElement);
  if (HasArrived(arrivalDistance)) {
    Stop();
  } else {
    StepOn();
    OpenTargetSelection(true);
  }
}

void HumanManager::FindNearestPositionForElement(const ElementPtr& element) {
  if (!element || element->elementForCustomer) return;

  const Ref<Node>& model = element->refToModel;
  const Ref<Node> sellingPos = element->cashRegister ? model->Find("SellingPos") : nullptr;
  // Either source may yield no spot; HeadFor then makes for the element itself.
  refToPosForHuman = sellingPos ? sellingPos : StandingSpots::OnNearSide(*element, GetHumanPosition());
  HeadFor(*element, sellingPos ? sellingPos : model->Find("Model"));
  if (SC::tutorialManager->IsFinished()) target->SetPosition(moveToPos);
}

void HumanManager::HeadFor(const ElementObject& element, const Ref<Node>& sight) {
  const Vec3 spot = (refToPosForHuman ? refToPosForHuman : element.refToModel)->Position();
  // Must compare before moveToPos is overwritten. A spot that shifts by 0.1 keeps the facing
  // already chosen, while one that shifts by 0.5 has it chosen again on arrival.
  if (distance(spot, moveToPos) > sameSpotDistance) humanMover->createdLookAtRotation = false;
  moveToPos = spot;
  human->SetDestination(spot);
  humanMover->LookAtObject(sight, true);
}

bool HumanManager::HasArrived(float within) const {
  // Without a standing spot the goal is the furniture's own position, so stopping beside it has to
  // be enough.
  if (goToElement && !refToPosForHuman) within = StandingSpots::besideElement;
  // The agent's word counts only if its destination is this very goal; otherwise it could still be
  // reporting the end of an earlier walk.
  return length(Flattened(moveToPos - GetHumanPosition())) < within ||
         (human->Destination() == moveToPos && human->Arrived());
}

void HumanManager::StepOn() {
  humanMover->lookAtPosition = false;
  humanMover->Move(human->DesiredVelocity());
}

void HumanManager::Stop() {
  moveCustomerToObj = false;
  OpenTargetSelection(false);
  humanMover->Move({});
  // A walk to a bare point on the floor ends here, with no spot to take and nothing to face.
  if (!goToElement) return;

  if (!goToElement->cashRegister) standingOn.Take(refToPosForHuman);
  // Comes before CreateRotation, which measures the facing from where she stands. From 1.5 away
  // she is set onto the spot; from 3 away she stays where the agent stopped.
  if (refToPosForHuman && distance(moveToPos, GetHumanPosition()) < 2 * arrivalDistance) humanMover->StandOn(moveToPos);
  if (!humanMover->createdLookAtRotation) humanMover->CreateRotation();
  humanMover->lookAtPosition = true;
}

void HumanManager::ReleaseSpot() {
  standingOn.Release();
  // Otherwise the next goal could be judged by the spot of the last one.
  refToPosForHuman = nullptr;
}

void HumanManager::OpenTargetSelection(bool open) const {
  if (SC::tutorialManager->IsFinished()) target->Find("Selection")->Get<Animator>()->SetBool("Open", open);
}

Vec3 HumanManager::GetHumanPosition() const { return human->node->Position(); }

float HumanManager::GetHumanRotation() const { return human->node->LocalEuler().y; }

void HumanManager::SetPosition(const Vec3& pos) { human->node->SetPosition(pos); }

void HumanManager::SetRotation(float rotY) {
  const Vec3 angles = human->node->LocalEuler();
  human->node->SetLocalEuler({angles.x, rotY, angles.z});
}

}  // namespace sorvane
