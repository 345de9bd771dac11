/*
 * Plans a customer's visit and moves her from one stop to the next. CreateCustomer draws a tour of
 * racks, and LookNextElement takes the stops off the front until none is left and she heads for a
 * door. The other planning methods mostly just replace or empty listOfHouseElements, so
 * LookNextElement must follow before she acts on the new plan. Where a mirror, dressing room or
 * cash register is missing, they fall back towards giving the piece back.
 */
#include "simulation/customers/CustomerManager.h"

#include "core/Lists.h"
#include "core/SC.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "simulation/customers/CustomersManager.h"
#include "simulation/customers/Need.h"
#include "simulation/people/HumanMoveManager.h"
#include "simulation/racks/RackManager.h"
#include "world/elements/ElementObject.h"

namespace sorvane {
namespace {

constexpr float slowestPace = 0.6F;
constexpr float fastestPace = 0.8F;
constexpr int fewestPlaces = 2;

}  // namespace

void CustomerManager::CreateCustomer() {
  DrawColorsAndClothes();

  // Found before the path is made, since CretePath may complain through the two animators and
  // LookNextElement steers the mover and the agent.
  custumerMover = node->Get<HumanMoveManager>();
  customer = node->Get<NavAgent>();
  animator = node->Get<Animator>();
  emojiAnimator = node->Find("Emoji")->Get<Animator>();
  needsAnimator = node->Find("Needs")->Get<Animator>();
  customer->speed = Random().Float(slowestPace, fastestPace);
  customer->SetEnabled(true);

  CretePath();
  LookNextElement();

  InitializeSkin();
  CreateHair();
  CreateHat();
  CreateGlasses();
}

// Counts draws, not different racks. With a maximum of 5, seven racks give 5 draws and an empty
// shop gives 0.
int CustomerManager::CountOfVisitingPlaces() const {
  const int racks = static_cast<int>(SC::customersManger->listOfElementsForCustomers.size());
  if (racks >= SC::customersManger->maxVisitingPlaces) return SC::customersManger->maxVisitingPlaces;
  return racks == 0 ? 0 : Random().Int(fewestPlaces, racks);
}

void CustomerManager::CretePath() {
  const int draws = CountOfVisitingPlaces();
  if (draws == 0) ShowNeeds(Need::noRacks);

  for (int draw = 0; draw < draws; ++draw) {
    const ElementPtr& rack = Random().Pick(SC::customersManger->listOfElementsForCustomers);
    // A rack drawn twice is visited once, so draws of A, B, A give a tour of two.
    if (Holds(listOfHouseElements, rack)) continue;
    listOfHouseElements.push_back(rack);
    if (buyOnItem < 0 && rack->refToRackManager->countOfClothes > 0) {
      // The position, counted from 1, of the first rack on the tour that has clothes now: if A is
      // empty and B is not, this is 2. It stays at -1 when no rack has any.
      buyOnItem = static_cast<int>(listOfHouseElements.size());
    }
  }
}

void CustomerManager::LookNextElement() {
  visit.Stop();
  // Must come before goToElement changes, because leaving the line wakes a customer parked at the
  // element that goToElement still names.
  if (addedInQueue) RemoveCustomerFromRow();
  ReleaseSpot();
  waitOnElement = nullptr;
  wasParked = false;
  waited = 0;
  custumerMover->createdLookAtRotation = false;
  custumerMover->LookAtObject(nullptr, false);

  if (listOfHouseElements.empty()) {
    ExitSorvane();
    return;
  }

  goToElement = listOfHouseElements.front();
  listOfHouseElements.erase(listOfHouseElements.begin());
  refToQueueManager = goToElement->refToQueueManager;
  HeadFor(goToElement->refToModel->Position());
  moveCustomerToObj = true;
}

void CustomerManager::ExitSorvane() {
  // Arrive takes an empty target to mean that she has reached the door, and removes her.
  goToElement = nullptr;
  refToQueueManager = nullptr;
  HeadFor(SC::customersManger->RandomDoorPoint());
  moveCustomerToObj = true;
}

void CustomerManager::ResetCustomer() {
  Log::Info("ResetCustomer");
  listOfHouseElements.clear();
  if (addedInQueue) RemoveCustomerFromRow();
  ReleaseSpot();
  if (!buyFromOrder) return;

  ChangeBack();
  // The plan was emptied above, so it now holds the rack of her piece or nothing, which
  // LookNextElement turns into the exit.
  if (CanGivePieceBack()) {
    listOfHouseElements.push_back(elemtToBuyFrom);
  } else {
    DropPiece();
  }
}

// Success replaces the whole plan with one stop; failure leaves it as it was, and the caller
// chooses the fallback.
bool CustomerManager::PlanOneOf(const std::vector<ElementPtr>& elements, std::string_view need) {
  if (elements.empty()) {
    ShowNeeds(need);
    return false;
  }
  listOfHouseElements = {Random().Pick(elements)};
  return true;
}

void CustomerManager::SetCashRegister() {
  Log::Info("SetCashRegister ");
  if (!PlanOneOf(SC::customersManger->listOfCashRegisters, Need::cashRegister)) ResetCustomer();
}

void CustomerManager::SetDressingRoom() {
  Log::Info("SetDressingRoom");
  if (!PlanOneOf(SC::customersManger->listOfDressingRooms, Need::dressingRoom)) ResetCustomer();
}

void CustomerManager::SetMirror() {
  Log::Info("SetMirror");
  if (!PlanOneOf(SC::customersManger->listOfMirrors, Need::mirror)) GiveUpPlan();
}

// This cannot go round in circles: without a dressing room SetDressingRoom ends in ResetCustomer,
// not here.
void CustomerManager::GiveUpPlan() {
  if (clothesOnCustomer) {
    SetDressingRoom();
  } else {
    ResetCustomer();
  }
}

void CustomerManager::FinishWithRack() {
  if (!listOfHouseElements.empty()) return;
  if (Random().Coin()) {
    SetCashRegister();
  } else {
    SetDressingRoom();
  }
}

void CustomerManager::ForgetElement(int id) {
  std::erase_if(listOfHouseElements, [id](const ElementPtr& planned) { return planned->id == id; });
  if (!goToElement || goToElement->id != id) return;
  GiveUpPlan();
  LookNextElement();
}

}  // namespace sorvane
