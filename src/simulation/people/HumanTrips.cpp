/*
 * Carries orders from a cash register to their racks, one trip after another. The front of the
 * queue is the trip under way, and carriedOrder tells its two legs apart: empty on the way to the
 * register, set on the way to the rack. MoveOrderToNextElement picks the leg, WalkOnTrip walks it,
 * and FinishLooking does the work at the stop before it asks for the next leg. Racks and registers
 * can go at any time, so a trip is checked again before each step, and an order already in hand
 * goes back to storage if its trip fails.
 */
#include "core/Lists.h"
#include "core/SC.h"
#include "engine/base/Log.h"
#include "engine/navigation/NavAgent.h"
#include "interface/lists/ScrollManger.h"
#include "interface/menus/MenuManager.h"
#include "simulation/economy/ExperienceManager.h"
#include "simulation/economy/Flights.h"
#include "simulation/people/HumanManager.h"
#include "simulation/people/HumanMoveManager.h"
#include "simulation/racks/RackManager.h"
#include "simulation/storage/StorageManager.h"
#include "simulation/tutorial/TutorialManager.h"
#include "world/elements/ElementObject.h"

namespace sorvane {
namespace {

constexpr int hangingExperience = 10;

/// The record of a rack that still stands.
ElementPtr FindRack(int id) {
  // An empty result tells the callers that the rack is gone, even though a trip still holds its
  // record.
  return LastWhere(SC::storageManager->listOfRacks, [id](const ElementPtr& rack) { return rack->id == id; });
}

}  // namespace

void HumanManager::SetOrderEndElement(const ClothesOrderPtr& order, const ElementPtr& element) {
  SC::scrollManger->SelectOrderedClothes(order, false);
  OpenTargetSelection(false);

  // Looked up by id, so an order or rack that no longer exists comes back empty and is not queued.
  const Trip trip{SC::storageManager->FindOrder(order->id), SC::storageManager->RandomCashRegister(),
                  FindRack(element->id)};
  if (!trip.cashRegister) SC::menuManager->ShowAlertWithMessage(Message::needCashRegisters);
  // Choosing the same order twice must not send her for it twice.
  const bool queued =
      std::ranges::any_of(listOfOrderToSet, [&](const Trip& other) { return other.order == trip.order; });
  if (trip.order && trip.cashRegister && trip.rack && !queued) listOfOrderToSet.push_back(trip);
  if (listOfOrderToSet.empty()) return;

  if (SC::tutorialManager->IsAt(TutorialState::SetOnRack)) SC::menuManager->OpenOrderedClothesScroll(false);
  // If she is already under way the new trip just waits in the queue; planning again here would
  // disturb the current leg.
  if (!std::exchange(settingOrder, true)) MoveOrderToNextElement();
}

void HumanManager::MoveOrderToNextElement() {
  // Restarts the wait after which OnFrame plans the leg again.
  currentTime = 0;
  while (!listOfOrderToSet.empty() && !CanGoOn(listOfOrderToSet.front())) AbandonTrip();
  if (listOfOrderToSet.empty()) {
    FinishSettingOrder();
    return;
  }

  ReleaseSpot();
  // Abandoning a trip empties carriedOrder, so the trip after it starts at its register.
  MoveHumanToStarageShelf(carriedOrder ? listOfOrderToSet.front().rack : listOfOrderToSet.front().cashRegister);
  moveCustomerToObj = true;
}

/// A register that was sold is replaced by another.
bool HumanManager::CanGoOn(Trip& trip) const {
  if (!FindRack(trip.rack->id) || !trip.rack->refToRackManager->Accepts(*trip.order)) return false;
  // Once she holds the order, the register no longer matters.
  if (carriedOrder || SC::storageManager->FindCashRegister(trip.cashRegister->id)) return true;
  const ElementPtr other = SC::storageManager->RandomCashRegister();
  // Changes the queued trip itself. WalkOnTrip then sees that her goal is no longer the trip's
  // register and sends her to the new one.
  if (other) trip.cashRegister = other;
  return other != nullptr;
}

void HumanManager::AbandonTrip() {
  listOfOrderToSet.pop_front();
  // Before the register is reached the order has not left storage, so there is nothing to give
  // back.
  if (!carriedOrder) return;
  humanMover->DeleteBox();
  SC::storageManager->ReturnOrderToStorage(std::exchange(carriedOrder, nullptr));
}

void HumanManager::MoveHumanToStarageShelf(const ElementPtr& element) {
  goToElement = element;
  if (element->cashRegister) {
    FindNearestPositionForElement(element);
    return;
  }
  // Racks do not go through FindNearestPositionForElement, which ignores elements meant for
  // customers. She faces along the spot's own forward.
  refToPosForHuman = StandingSpots::Nearest(*element, GetHumanPosition());
  HeadFor(*element, refToPosForHuman ? refToPosForHuman : element->refToModel);
}

void HumanManager::WalkOnTrip() {
  // Must come before the queue is read: while FinishLooking waits after a hanging, the queue may
  // already be empty.
  if (!moveCustomerToObj) {
    humanMover->Move({});
    return;
  }

  Trip& trip = listOfOrderToSet.front();
  if (!CanGoOn(trip) || goToElement != (carriedOrder ? trip.rack : trip.cashRegister)) {
    MoveOrderToNextElement();
    return;
  }

  // Repeated on each walking frame, so a rack or register that is moved does not leave her heading
  // for its old place.
  MoveHumanToStarageShelf(goToElement);
  if (HasArrived(human->stoppingDistance)) {
    Stop();
    arrival = StartRoutine(FinishLooking());
  } else {
    StepOn();
  }
}

Routine HumanManager::FinishLooking() {
  if (carriedOrder) {
    HangOrder();
  } else {
    // The trip stays at the front of the queue, since its rack is the next goal; HangOrder removes
    // it.
    carriedOrder = listOfOrderToSet.front().order;
    SC::storageManager->RemoveOrderFromStorage(carriedOrder);
  }
  co_await NextFrame{};
  co_await NextFrame{};  // The box is in her hands by now.
  MoveOrderToNextElement();
}

void HumanManager::HangOrder() {
  // Emptied first, so that the next trip is taken to start at its register.
  const ClothesOrderPtr order = std::exchange(carriedOrder, nullptr);
  // Copied, because removing the trip destroys its own reference.
  const ElementPtr rack = listOfOrderToSet.front().rack;
  listOfOrderToSet.pop_front();
  // She then heads back to a register after half a second of standing instead of three.
  changedWaiting = true;

  rack->refToRackManager->SetOrderToRack(order, order->numberOfClothes);
  Flights::Experience(button, hangingExperience);
  ExperienceManager::Instance()->AddExperience(hangingExperience, "SetOnRack", std::to_string(order->XML_ID));
  rack->ShowRackPanel();
  humanMover->DeleteBox();
  SC::tutorialManager->FinishSetOnRack();
}

// Leaves her standing where the last trip ended, without a goal, until a tap or ReturnWhenIdle
// gives her one.
void HumanManager::FinishSettingOrder() {
  Log::Info("ExitSorvane");
  goToElement = nullptr;
  settingOrder = false;
  moveCustomerToObj = false;
  currentStanding = 0;
}

}  // namespace sorvane
