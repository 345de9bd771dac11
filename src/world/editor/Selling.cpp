// Removing the selected element, and what the player gets back for it.

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "core/GlobalVariables.h"
#include "core/SC.h"
#include "interface/menus/MenuManager.h"
#include "simulation/customers/CustomersManager.h"
#include "simulation/economy/Flights.h"
#include "simulation/economy/MoneyManager.h"
#include "simulation/racks/RackManager.h"
#include "simulation/storage/StorageManager.h"
#include "world/HouseManager.h"
#include "world/building/Floor.h"
#include "world/building/House.h"
#include "world/editor/EditElementManager.h"

namespace sorvane {
namespace {

using GlobalVariables::house;

constexpr double refundShare = 0.5;

void Refund(const ElementObject& element) {
  const Ref<MoneyManager> purse = MoneyManager::Instance();
  const int refund = RoundToInt(element.price * refundShare);
  purse->AddMoney(refund, "SellItem", std::to_string(element.XML_ID));
  Flights::Coins(element.refToModel, refund);

  const Ref<RackManager>& rack = element.refToRackManager;
  if (rack && rack->currentOrder && rack->countOfClothes > 0) {
    purse->AddMoney(rack->ClearancePrice(), "SellAllClothesFromRack", std::to_string(rack->currentOrder->XML_ID));
  }
}

/// How many the shop has of the element's kind, when that is a kind which it cannot do without.
std::optional<std::ptrdiff_t> CountOfEssentialKind(const ElementObject& element) {
  if (element.dressingRoom) return std::ssize(SC::customersManger->listOfDressingRooms);
  if (element.mirror) return std::ssize(SC::customersManger->listOfMirrors);
  if (element.rackForDresses) return std::ssize(SC::storageManager->listOfRacks);
  if (element.cashRegister) return std::ssize(SC::storageManager->listOfCashRegisters);
  if (element.isHouseElement || element.isWindow) return std::nullopt;
  return std::ranges::count(house->ReturnCurrentFloor()->listOfWallElements, false, &ElementObject::isWindow);
}

}  // namespace

void EditElementManager::RemoveBtnPressed() {
  if (SC::houseManager->editMaterial) {
    RemoveCurrentFloorCellMaterial();
  } else {
    RemoveHouseElement();
  }
  EndEditing();
}

void EditElementManager::RemoveHouseElement() {
  turn.Stop();
  const ElementPtr element = std::exchange(house->currentSelectedElement, nullptr);
  if (!element) return;
  Floor& storey = *house->ReturnCurrentFloor();
  // What stands on a holder leaves the shop with it, and is sold as it would be on its own.
  std::vector<ElementPtr> sold{element};
  if (element->isHouseElement && element->refToUpperElement) {
    if (const ElementPtr load = storey.RecordOf(*element->refToUpperElement)) sold.push_back(load);
  }
  if (element->isHouseElement) {
    // A register's takings are the player's: they are collected before it goes.
    const ElementPtr till = element->cashRegister ? SC::storageManager->FindCashRegister(element->id) : nullptr;
    if (till && till->amountOfCash > 0) SC::storageManager->CollctMoneyFromCashRegister(till);
    for (const ElementPtr& piece : sold) SC::customersManger->RemoveHouseElement(piece);
    storey.RemoveElement(element->id);
  } else {
    element->ReleaseWallCells();
    storey.RemoveWallElement(element->id);
  }
  for (const ElementPtr& piece : sold) {
    SC::storageManager->RemoveElement(piece);
    if (piece->isHouseElement && piece->purchased) Refund(*piece);
    if (piece->refToRackManager) piece->refToRackManager->Clear();
  }
}

void EditElementManager::DisableDeleteBtn(const ElementObject& tmpElement, bool adding) const {
  const auto count = CountOfEssentialKind(tmpElement);
  SC::menuManager->ShowEditElementDeleteBtn(!count || *count + (adding ? 1 : 0) >= 2);
}

}  // namespace sorvane
