/*
 * Runs a customer's stop at a rack: looking, taking a piece, carrying it on, and giving it back or
 * dropping it. FinishLooking starts BeServed for the first in a queue; outside a queue it starts
 * VisitRackWithPiece if elemtToBuyFrom shows that she holds a piece, and Browse if not. Both of
 * these end in LookNextElement. TakePiece sets buyFromOrder and elemtToBuyFrom together and
 * EmptyHands clears them together. The animation's event sets finishPicking, for which
 * WaitForPicking waits.
 */
#include "core/Lists.h"
#include "core/SC.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "simulation/customers/CustomerManager.h"
#include "simulation/customers/CustomersManager.h"
#include "simulation/customers/Need.h"
#include "simulation/people/HumanMoveManager.h"
#include "simulation/racks/RackManager.h"
#include "world/elements/ElementObject.h"

namespace sorvane {
namespace {

constexpr float emptyRackSeconds = 0.5F;
constexpr float glanceSeconds = 1;

/// The picking animation is much shorter; this only keeps her from waiting for an event that was cut off.
constexpr float longestPicking = 4;

constexpr std::size_t returnLogLength = 64;

}  // namespace

void CustomerManager::FinishLooking() {
  auto seconds = static_cast<float>(goToElement->wait);
  if (goToElement->rackForDresses && goToElement->refToRackManager->countOfClothes <= 0) {
    // An empty dress rack cuts the stop to half a second, whatever wait the element asks for.
    seconds = emptyRackSeconds;
    ShowNeeds(Need::empty);
  }

  if (addedInQueue) {
    // Customers further back in the queue start no routine here.
    if (currentPosInQueue == 0) visit = StartRoutine(BeServed(seconds));
  } else {
    visit = StartRoutine(elemtToBuyFrom ? VisitRackWithPiece() : Browse(seconds));
  }
}

Routine CustomerManager::Browse(float seconds) {
  const Ref<RackManager> rack = goToElement->refToRackManager;
  // Remembered from before the wait, during which the rack's count may change; the test after the
  // wait reads the count afresh.
  const bool tryClothes = rack->countOfClothes > 0;
  --buyOnItem;
  if (tryClothes && goToElement->rackForDresses) {
    animator->SetLayerWeight(HumanMoveManager::pickingLayer, 1);
    animator->SetBool("StartPicking", true);
  }
  co_await Seconds{seconds};

  // buyOnItem was lowered by one above. With clothes on the rack, a customer who came with 3 now
  // has 2 and simply goes on, and one who came with 1 has 0 and takes a piece. She gives up if the
  // rack is empty now, if the count fell below zero, or if it reached zero at a rack that was
  // empty when she came.
  if (rack->countOfClothes <= 0 || buyOnItem < 0 || (buyOnItem == 0 && !tryClothes)) {
    animator->SetLayerWeight(HumanMoveManager::pickingLayer, 0);
    ShowNeeds(Need::empty);
    ResetCustomer();
  } else if (buyOnItem == 0) {
    co_await TakePiece(rack);
    FinishWithRack();
  }
  LookNextElement();
}

/// The piece leaves the rack and becomes hers in one step, so that none is ever counted twice or not at all.
Routine CustomerManager::TakePiece(Ref<RackManager> rack) {
  // No co_await may come between here and RemoveCloth, since the rack could change during the
  // wait.
  buyFromOrder = rack->currentOrder->Copy();
  elemtToBuyFrom = goToElement;
  rack->RemoveCloth();

  animator->SetLayerWeight(HumanMoveManager::pickingLayer, 1);
  custumerMover->SetCloth(rack->refToLastCloth, true);
  co_await WaitForPicking();
  goToElement->ShowRackPanel();
}

Routine CustomerManager::VisitRackWithPiece() {
  co_await Seconds{glanceSeconds};
  --buyOnItem;
  // The piece is given back only at the rack it came from. At any other she keeps it, and the rest
  // of her list is cleared before FinishWithRack.
  if (goToElement->id == elemtToBuyFrom->id) {
    co_await GivePieceBack();
  } else {
    listOfHouseElements.clear();
    FinishWithRack();
  }
  LookNextElement();
}

Routine CustomerManager::GivePieceBack() {
  Log::Info(std::string(returnLogLength, 'X'));
  animator->SetLayerWeight(HumanMoveManager::pickingLayer, 1);
  animator->SetBool("PickClothes", false);
  co_await WaitForPicking();

  // Asked after the animation, because the rack may have gone or changed in the meantime; from
  // here to SetOrderToRack nothing waits, so the answer still holds.
  if (!CanGivePieceBack()) {
    DropPiece();
    co_return;
  }
  elemtToBuyFrom->refToRackManager->SetOrderToRack(buyFromOrder, 1);
  elemtToBuyFrom->ShowRackPanel();
  EmptyHands();
}

bool CustomerManager::CanGivePieceBack() const {
  // The list is checked first, so that a rack no longer in it is not asked whether it accepts the
  // piece.
  return Holds(SC::customersManger->listOfElementsForCustomers, elemtToBuyFrom) &&
         elemtToBuyFrom->refToRackManager->Accepts(*buyFromOrder);
}

void CustomerManager::DropPiece() {
  // The piece goes back to no rack; this counter is raised instead.
  ++SC::customersManger->droppedPieces;
  EmptyHands();
}

void CustomerManager::EmptyHands() {
  // FinishLooking takes a set elemtToBuyFrom to mean that she holds a piece, so it must be cleared
  // with the order. GivePieceBack therefore uses both before it calls this.
  buyFromOrder = nullptr;
  elemtToBuyFrom = nullptr;
  custumerMover->RemoveClothesss();
  animator->SetLayerWeight(HumanMoveManager::pickingLayer, 0);
}

Routine CustomerManager::WaitForPicking() {
  // Cleared first, or the event of an earlier animation would end this wait at once. Without an
  // event the loop gives up when the frame times add up to 4 seconds.
  finishPicking = false;
  for (float elapsed = 0; !finishPicking && elapsed < longestPicking; elapsed += Time::frame) co_await EndOfFrame{};
}

void CustomerManager::OnAnimationEvent(std::string_view name) {
  if (name == "FinishPicking") FinishPicking();
}

void CustomerManager::FinishPicking() {
  Log::Info("FinishPicking");
  finishPicking = true;
}

}  // namespace sorvane
