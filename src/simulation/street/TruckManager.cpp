/*
 * Moves a truck in two legs, from the start to its spot and from there to the end, with the driver
 * pinned to the seat on both. Park ends the first leg and hands over to the driver, whose call to
 * GoBack begins the second; Vanish removes them both.
 */
#include "simulation/street/TruckManager.h"

#include "core/SC.h"
#include "engine/animation/Animator.h"
#include "simulation/street/DeliveryManager.h"
#include "simulation/street/DriverManager.h"

namespace sorvane {
namespace {

constexpr float arrivalDistance = 2;

/// Where its curve is read before it has moved.
constexpr float leastProgress = 0.01F;

}  // namespace

void TruckManager::OnStart() {
  const Ref<Node> positions = node->Find("PositionsForDriver");
  driverSeat = positions->Find("Driving");
  startDriverPosition = positions->Find("StartDriverPosition");
  doorPositionForDriver = positions->Find("DoorPosition");
}

void TruckManager::SetDriver(const Ref<DriverManager>& driver) {
  refToDriver = driver;
  // Driving also needs the spot, so SetFinishPosition must follow before the next OnFrame.
  startTruck = true;
}

void TruckManager::SetFinishPosition(const Ref<Node>& spot, int indexOfFinish) {
  finishPosition = spot;
  indexOfFinishSpace = indexOfFinish;
  startTruck = true;
  startToFinishDistance = distance(SC::deliverManager->startPosition->Position(), spot->Position());
  finishToEndDistance = distance(spot->Position(), SC::deliverManager->endPosition->Position());
}

void TruckManager::OnFrame() {
  if (startTruck && !arrived) {
    refToDriver->FollowTarget(driverSeat);
    if (!DriveToward(*finishPosition, startToFinishDistance, startCurve)) Park();
  } else if (goBack) {
    refToDriver->FollowTarget(driverSeat);
    if (!DriveToward(*SC::deliverManager->endPosition, finishToEndDistance, endCurve)) Vanish();
  }
}

bool TruckManager::DriveToward(const Node& goal, float wholeDistance, const Curve& curve) {
  const float left = distance(node->Position(), goal.Position());
  // Also ends a leg: the caller then parks or removes the truck.
  if (left <= arrivalDistance) return false;

  // With 40 to go in all and 30 left, progress is 0.25.
  const float progress = (wholeDistance - left) / wholeDistance;
  // At the very start progress is 0; a curve that begins at 0 would then hold the truck there for
  // good.
  node->SetPosition(Lerp(node->Position(), goal.Position(), curve.Evaluate(progress > 0 ? progress : leastProgress)));
  return true;
}

void TruckManager::Park() {
  arrived = true;
  node->Get<Animator>()->SetTrigger("ExitTruck");
  refToDriver->driverAnimator->SetTrigger("ExitTruck");
  refToDriver->FollowTarget(nullptr);
}

void TruckManager::GoBack() {
  SC::deliverManager->SetFreeSpace(indexOfFinishSpace);
  goBack = true;
}

void TruckManager::Vanish() {
  // Taken off the manager's lists before the nodes are destroyed, so that those lists keep no dead
  // entries.
  SC::deliverManager->RemoveCreated(this, refToDriver);
  refToDriver->node->Destroy();
  node->Destroy();
}

}  // namespace sorvane
