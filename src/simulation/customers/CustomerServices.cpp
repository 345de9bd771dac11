/*
 * Serves a customer at a cash register, mirror or dressing room and chooses her next stop.
 * BeServed waits, takes her out of the line and calls the matching finish method, which rewrites
 * the plan before LookNextElement sends her on. The choices hang on clothesOnCustomer and
 * loockedOnMirror, which tell a first fitting from a return to change back.
 */
#include "core/SC.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "simulation/customers/CustomerManager.h"
#include "simulation/customers/CustomersManager.h"
#include "simulation/customers/Need.h"
#include "simulation/economy/Flights.h"
#include "simulation/people/HumanMoveManager.h"
#include "simulation/racks/RackManager.h"
#include "simulation/storage/StorageManager.h"
#include "world/HouseManager.h"
#include "world/elements/ElementObject.h"

namespace sorvane {

Routine CustomerManager::BeServed(float seconds) {
  if (goToElement->dressingRoom && !clothesOnCustomer) custumerMover->ShowCloth(false);
  co_await Seconds{seconds};

  // Clears her queue but leaves goToElement, which the branches below still need.
  RemoveCustomerFromRow();
  if (goToElement->cashRegister) {
    FinishedWithCashRegister();
  } else if (goToElement->mirror) {
    FinishWithMirror();
  } else {
    FinishedWithDressingRoom();
  }
  LookNextElement();
}

void CustomerManager::FinishedWithCashRegister() {
  if (!buyFromOrder) return;
  // Both fields are emptied at once, so a later ResetCustomer finds no piece to give back.
  const ClothesOrderPtr order = std::exchange(buyFromOrder, nullptr);
  const Ref<RackManager> rack = std::exchange(elemtToBuyFrom, nullptr)->refToRackManager;

  ShowEmoji(true);
  SC::houseManager->SellCloth(order, goToElement);
  Flights::Experience(needsAnimator->node, order->itemSellExp);
  if (!clothesOnCustomer) TakeBag(*order);

  if (!rack || rack->countOfClothes > 0) return;
  // An emptied rack keeps its order while another customer still carries a piece of it and may yet
  // give it back.
  if (!SC::customersManger->IsCustomerHaveClothes(order, this)) rack->currentOrder = nullptr;
}

void CustomerManager::TakeBag(const ClothesOrder& order) {
  custumerMover->ShowCloth(false);
  bag->SetParent(custumerMover->rightHendCloth, false);
  // Set after the parent, so that it counts from her hand.
  bag->SetLocalPosition({});
  bag->SetActive(true);
  bag->Child(0)->Get<Renderer>()->SetFirstMaterial(
      StorageManager::MaterialOfStore(SC::storageManager->listOfBagsMaterials, order));
  custumerMover->ChangeLayerFromPickingToRightHand(true);
}

void CustomerManager::FinishWithMirror() {
  loockedOnMirror = true;
  if (SC::customersManger->listOfCashRegisters.empty()) {
    SetDressingRoom();
  } else {
    SetCashRegister();
  }
}

void CustomerManager::FinishedWithDressingRoom() {
  // The flag is still false on a first fitting. GoToMirror and GoToCashRegister read that old
  // value before setting it, so it must not be set here.
  if (!clothesOnCustomer) {
    SetClothOrderToParts(dressParts, buyFromOrder);
    animator->SetLayerWeight(HumanMoveManager::pickingLayer, 0);
  }

  if (loockedOnMirror) {
    if (SC::customersManger->listOfCashRegisters.empty()) ShowNeeds(Need::cashRegister);
    ResetCustomer();
  } else if (Random().Coin()) {
    GoToMirror();
  } else {
    GoToCashRegister();
  }
}

void CustomerManager::GoToMirror() {
  if (SC::customersManger->listOfMirrors.empty()) {
    ResetCustomer();
    ShowNeeds(Need::mirror);
  } else if (clothesOnCustomer) {
    SetDressingRoom();
  } else {
    clothesOnCustomer = true;
    SetMirror();
  }
}

/// One who comes back in the piece has found no way to pay for it.
void CustomerManager::GoToCashRegister() {
  if (clothesOnCustomer) {
    ShowNeeds(Need::cashRegister);
    ResetCustomer();
  } else {
    // Set before the call: without a register, SetCashRegister changes her back and clears the
    // flag, and setting it afterwards would leave it wrongly true.
    clothesOnCustomer = true;
    SetCashRegister();
  }
}

void CustomerManager::ChangeBack() {
  clothesOnCustomer = false;
  SetClothOrderToParts(dressParts, defaultClothes);
  custumerMover->ShowCloth(true);
  animator->SetLayerWeight(HumanMoveManager::pickingLayer, 1);
}

}  // namespace sorvane
