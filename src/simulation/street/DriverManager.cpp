/*
 * Takes the driver through her round as a small state machine. While she rides, she is pinned to
 * the target that the truck sets; after that, animation events and arrivals move her on.
 * moveCustomerToObj chooses between Walk and Stand, and getBox, arriredToShelf and enterInTruck
 * tell what an arrival means: box at the truck, box at the register, or back at the door. At the
 * end she switches herself off and tells the truck to leave.
 */
#include "simulation/street/DriverManager.h"

#include "core/SC.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/scene/Time.h"
#include "simulation/people/HumanMoveManager.h"
#include "simulation/people/StandingSpots.h"
#include "simulation/storage/StorageManager.h"
#include "simulation/street/TruckManager.h"
#include "world/elements/ElementObject.h"

namespace sorvane {
namespace {

constexpr float arrivalDistance = 3;
constexpr float standingDistance = 0.1F;
constexpr float sameSpotDistance = 0.2F;

}  // namespace

void DriverManager::OnEnable() {
  customer = node->Get<NavAgent>();
  custumerMover = node->Get<HumanMoveManager>();
}

void DriverManager::OnFrame() {
  if (targetToFollow) {
    node->SetPosition(targetToFollow->Position());
    node->SetRotation(targetToFollow->Rotation());
  }
  if (StoodTooLong()) return;

  if (moveCustomerToObj) {
    Walk();
  } else {
    Stand();
  }
}

bool DriverManager::StoodTooLong() {
  const bool stands = distance(std::exchange(previousPos, node->Position()), node->Position()) < standingDistance;
  currentTime = stands ? currentTime + Time::frame : 0;
  if (currentTime <= maxNotMoveingTime) return false;

  Log::Info("CHANGE TO NEXT ELEMENT OBJECT");
  currentTime = 0;
  return true;
}

void DriverManager::Walk() {
  // The register may be removed while she is on her way. She then picks another, or drops the box
  // if none is left.
  if (goToElement && !SC::storageManager->FindCashRegister(goToElement->id)) {
    SetBoxToFreeStoragePlace();
    return;
  }
  if (goToElement) ChooseSpot();
  customer->SetDestination(moveToPos);

  // Without a standing spot she heads for the middle of the register's model, so another reach,
  // besideElement, decides when she is there.
  const float reach = goToElement && !refToHumanPos ? StandingSpots::besideElement : arrivalDistance;
  if (distance(node->Position(), moveToPos) < reach || customer->Arrived()) {
    Arrive();
  } else {
    custumerMover->lookAtPosition = false;
    custumerMover->Move(customer->DesiredVelocity());
  }
}

void DriverManager::ChooseSpot() {
  refToHumanPos = StandingSpots::OnNearSide(*goToElement, node->Position());
  const Vec3 spot = (refToHumanPos ? refToHumanPos : goToElement->refToModel)->Position();
  // Shifts of up to 0.2 are ignored, so the goal stays put while she nears it.
  if (distance(spot, moveToPos) <= sameSpotDistance) return;
  Log::Info("MOVE ");
  moveToPos = spot;
}

void DriverManager::Arrive() {
  custumerMover->lookAtPosition = true;
  if (!custumerMover->createdLookAtRotation) custumerMover->CreateRotation();
  custumerMover->Move({});
  // Turning takes several frames. Until it is finished she still counts as walking, so Walk brings
  // her back here each frame, and the part below runs once per arrival.
  moveCustomerToObj = !custumerMover->finishRotation;
  if (moveCustomerToObj) return;

  // At the truck both animators get the same trigger, so that the two play together. getBox stays
  // set until SetBoxToFreeStoragePlace, and until then Stand just keeps her still.
  if (getBox) {
    driverAnimator->SetTrigger("RemoveOrder");
    truck->node->Get<Animator>()->SetTrigger("RemoveOrder");
  } else if (!arriredToShelf) {
    PutBoxDown();
  } else {
    enterInTruck = true;
  }
}

void DriverManager::Stand() {
  custumerMover->Move({});
  if (enterInTruck) {
    obstacle->SetEnabled(false);
    node->SetActive(false);
    // Frees the parking spot and starts the drive away.
    truck->GoBack();
  } else if (arriredToShelf) {
    WalkToTruck(truck->doorPositionForDriver);
  }
}

void DriverManager::WalkToTruck(const Ref<Node>& point) {
  custumerMover->LookAtObject(truck->node, true);
  moveToPos = point->Position();
  moveCustomerToObj = true;
}

void DriverManager::PutBoxDown() {
  arriredToShelf = true;
  moveCustomerToObj = false;
  // With no register set, Walk keeps to moveToPos, which WalkToTruck is about to point at the
  // door.
  goToElement = nullptr;
  custumerMover->DeleteBox();
}

void DriverManager::OnAnimationEvent(std::string_view name) {
  if (name == "MoveToStartPosition") MoveToStartPosition();
  if (name == "GetBoxFromTruck") GetBoxFromTruck();
  if (name == "SetBoxToFreeStoragePlace") SetBoxToFreeStoragePlace();
}

void DriverManager::MoveToStartPosition() {
  // Her agent is needed from here on, as Walk steers by it; the parked truck becomes an obstacle
  // at the same time.
  customer->SetEnabled(true);
  obstacle->SetEnabled(true);
  WalkToTruck(truck->startDriverPosition);
}

void DriverManager::GetBoxFromTruck() {
  Log::Info("getBoxObject " + getBoxObject->Parent()->name);
  custumerMover->SetBox(getBoxObject, false);
}

/// In a shop without a register she turns back.
void DriverManager::SetBoxToFreeStoragePlace() {
  getBox = false;
  goToElement = SC::storageManager->RandomCashRegister();
  if (!goToElement) {
    PutBoxDown();
    return;
  }
  moveToPos = goToElement->refToModel->Position();
  custumerMover->LookAtObject(goToElement->refToModel, true);
  moveCustomerToObj = true;
}

}  // namespace sorvane
