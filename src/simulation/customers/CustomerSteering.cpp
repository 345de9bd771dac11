#include <fmt/format.h>

#include "core/Lists.h"
#include "core/SC.h"
#include "engine/base/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Time.h"
#include "simulation/customers/CustomerManager.h"
#include "simulation/customers/CustomersManager.h"
#include "simulation/customers/Need.h"
#include "simulation/customers/QueueManager.h"
#include "simulation/people/HumanMoveManager.h"
#include "world/elements/ElementObject.h"

namespace sorvane {
namespace {

// How near she is to her target when she has arrived, looks for a spot, parks, and lets the parked go first.
constexpr float arrivalDistance = 1.5F;
constexpr float spotDistance = 15;
constexpr float parkingDistance = 20;
constexpr float holdingBackDistance = 30;

/// Where she waits for one who is still on her spot: beyond the reach of that one's body and hers.
constexpr float shortOfTheSpot = 2 * StandingSpots::bodyRadius + 1;

// Seconds until she walks on regardless, and until she gives up on a full queue.
constexpr float shortPatience = 3;
constexpr float longPatience = 25;

std::string_view NeedFor(const ElementObject& element) {
  if (element.cashRegister) return Need::cashRegister;
  if (element.dressingRoom) return Need::dressingRoom;
  return element.mirror ? Need::mirror : Need::jammed;
}

}  // namespace

void CustomerManager::OnFrame() {
  if (!customer) return;
  if (bag->ActiveSelf()) custumerMover->HangFromHand(*bag);
  standingOn.Follow(node->Position());

  if (!moveCustomerToObj) {
    custumerMover->Move({});
    if (!Busy()) WaitForTurn();
    return;
  }

  if (goToElement) FollowTarget();
  if (goToElement && MustPark()) {
    Park();
  } else if (WaitsForSpot()) {
    waited += Time::frame;
    custumerMover->Move({});
  } else if (HasArrived()) {
    Arrive();
  } else {
    Walk();
  }
}

void CustomerManager::HeadFor(const Vec3& point) {
  moveToPos = point;
  customer->SetDestination(point);
}

float CustomerManager::Distance() const { return distance(node->Position(), moveToPos); }

/// The player may move an element at any time, so its place is looked up anew in every frame.
void CustomerManager::FollowTarget() {
  HeadFor((refToHumanPos ? refToHumanPos : goToElement->refToModel)->Position());
  if (!addedInQueue && Distance() < spotDistance) FindNearestPositionForElement(goToElement);
}

bool CustomerManager::HasArrived() const {
  const float reach = goToElement && !refToHumanPos ? StandingSpots::besideElement : arrivalDistance;
  return Distance() < reach || customer->Arrived();
}

/// A queue may send her to the slot of one who has not yet stepped off it. She stops short of her, for a while.
bool CustomerManager::WaitsForSpot() const {
  return refToHumanPos && StandingSpots::IsTaken(refToHumanPos, &standingOn) && Distance() < shortOfTheSpot &&
         waited < longPatience;
}

void CustomerManager::Walk() {
  custumerMover->lookAtPosition = false;
  if (HoldsBack()) {
    waited += Time::frame;
    custumerMover->Move({});
  } else {
    custumerMover->Move(customer->DesiredVelocity());
  }
}

bool CustomerManager::HoldsBack() const {
  return !wasParked && !addedInQueue && waited < shortPatience && Distance() < holdingBackDistance &&
         SC::customersManger->CountOfCustomerWaitingOnEl(goToElement) >= 2;
}

bool CustomerManager::MustPark() const {
  if (addedInQueue || Distance() >= parkingDistance) return false;
  if (refToQueueManager) return refToQueueManager->full;
  return goToElement->rackForDresses && goToElement == elemtToBuyFrom && waited < shortPatience && !refToHumanPos &&
         !StandingSpots::LastFree(*goToElement);
}

void CustomerManager::Park() {
  ReleaseSpot();
  waitOnElement = goToElement;
  wasParked = true;
  moveCustomerToObj = false;
  customer->ClearDestination();
  custumerMover->LookAtObjectWhileWait(goToElement->refToModel, true);
  custumerMover->Move({});
}

void CustomerManager::Unpark() {
  waitOnElement = nullptr;
  moveCustomerToObj = true;
}

void CustomerManager::WaitForTurn() {
  if (addedInQueue) {
    KeepPlaceInLine();
    return;
  }

  waited += Time::frame;
  if (waited > longPatience) {
    GiveUpOnTarget();
    return;
  }

  // At a queue she is let in by whoever leaves it; she looks for herself in case nobody does.
  const bool looks = !refToQueueManager || waited > shortPatience;
  moveToPos = goToElement->refToModel->Position();
  if (looks && !MustPark()) Unpark();
}

/// An element that the player moves takes its slots along, and forgets its line.
void CustomerManager::KeepPlaceInLine() {
  if (!refToQueueManager->ContainsCustomer(this)) {
    addedInQueue = false;
    ReleaseSpot();
  }
  moveCustomerToObj = !addedInQueue || !SamePoint(refToHumanPos->Position(), moveToPos);
}

void CustomerManager::GiveUpOnTarget() {
  ShowNeeds(NeedFor(*goToElement));
  if (goToElement == elemtToBuyFrom) DropPiece();
  if (goToElement->dressingRoom) {
    ResetCustomer();
  } else {
    GiveUpPlan();
  }
  LookNextElement();
}

void CustomerManager::Arrive() {
  if (!goToElement) {
    SC::customersManger->RemoveCreatedCustomers(node->name);
    node->Destroy();
  } else if (Distance() > spotDistance) {
    GiveUpOnTarget();  // Walls keep her from it. Furniture may keep her at its edge.
  } else if (refToQueueManager && !refToQueueManager->ContainsCustomer(this)) {
    JoinQueue();
  } else {
    Settle();
    FinishLooking();
  }
}

void CustomerManager::Settle() {
  EnableRefToHumanPos(false);
  moveCustomerToObj = false;
  custumerMover->Move({});
  if (refToHumanPos && Distance() < arrivalDistance) custumerMover->StandOn(moveToPos);
  if (!refToHumanPos) custumerMover->LookAtObject(goToElement->refToModel, false);

  if (!custumerMover->createdLookAtRotation) custumerMover->CreateRotation();
  custumerMover->lookAtPosition = true;
}

void CustomerManager::JoinQueue() {
  currentPosInQueue = -1;
  addedInQueue = refToQueueManager->SetCustomerToQueue(this);
  if (goToElement->cashRegister) Log::Info(fmt::format("CAHS REGISTER {}", addedInQueue ? "True" : "False"));
  if (addedInQueue) return;

  if (goToElement->cashRegister) {
    GiveUpPlan();
    LookNextElement();
  } else {
    Park();
  }
}

bool CustomerManager::FindNearestPositionForElement(ElementPtr element) {
  if (!element) return false;

  const Ref<Node> former = std::exchange(refToHumanPos, nullptr);
  if (const Ref<Node> free = StandingSpots::LastFree(*element)) {
    const Vec3 here = node->Position();
    const Ref<Node> nearer = StandingSpots::Nearest(*element, here, distance(free->Position(), here));
    refToHumanPos = nearer ? nearer : free;
    HeadFor(refToHumanPos->Position());
    custumerMover->LookAtObject(refToHumanPos, true);
    return true;
  }

  if (former && !StandingSpots::IsTaken(former)) refToHumanPos = former;
  if (!refToHumanPos) HeadFor(element->refToModel->Position());
  if (element->rackForDresses && !elemtToBuyFrom) {
    ResetCustomer();
    LookNextElement();
  }
  ShowNeeds(Need::jammed);
  return false;
}

void CustomerManager::EnableRefToHumanPos(bool enable) {
  if (enable) {
    standingOn.Release();
  } else {
    standingOn.Take(refToHumanPos);
  }
}

void CustomerManager::ReleaseSpot() {
  EnableRefToHumanPos(true);
  refToHumanPos = nullptr;
}

void CustomerManager::SetRefToHumanPos(const Ref<Node>& refToPos, int idOfCurrentPos) {
  EnableRefToHumanPos(true);
  refToHumanPos = refToPos;
  currentPosInQueue = idOfCurrentPos;
  HeadFor(refToPos->Position());
  custumerMover->LookAtObject(goToElement->refToModel, false);
  custumerMover->createdLookAtRotation = false;
  moveCustomerToObj = true;
}

void CustomerManager::UpdateRemainingDistance() {
  const Vec3 here = node->Position();
  remainingDistance = goToElement ? distance(here, goToElement->refToModel->Position()) : 0;
  if (!refToHumanPos) {
    remainingDistance += spotDistance;  // One who found no spot goes to the back.
    return;
  }
  customer->SetDestination(refToHumanPos->Position());
  remainingDistance += distance(here, refToHumanPos->Position());
}

void CustomerManager::RemoveCustomerFromRow() {
  addedInQueue = false;
  currentPosInQueue = -1;
  if (!refToQueueManager) return;

  std::exchange(refToQueueManager, nullptr)->RemoveCustomerFromQueue(this);
  ContinueMoveingCustomersThatWaiting();
}

void CustomerManager::ContinueMoveingCustomersThatWaiting() {
  const Ref<CustomerManager> next = FirstWhere(SC::customersManger->createdCustomers, [this](const auto& other) {
    return goToElement && other.Get() != this && other->waitOnElement == goToElement;
  });
  if (next) next->Unpark();
}

}  // namespace sorvane
