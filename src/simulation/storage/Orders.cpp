/*
 * Carries an order from its purchase to the shop girl's hands and into the save. AddOrderedClothes
 * stores it, and UpdateArrived either marks it arrived or starts two waits, one for the delivery
 * truck and one for the arrival itself. RemoveOrderFromStorage takes it out and
 * ReturnOrderToStorage puts it back. Which slots are taken is worked out from the slotId of the
 * listed orders, so a slotId must be settled before its order is added.
 */
#include <fmt/format.h>

#include "core/Lists.h"
#include "core/SC.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "interface/lists/ScrollManger.h"
#include "interface/lists/Thumbnails.h"
#include "interface/menus/MenuManager.h"
#include "interface/popups/PopUpManager.h"
#include "simulation/people/HumanManager.h"
#include "simulation/people/HumanMoveManager.h"
#include "simulation/storage/StorageManager.h"
#include "simulation/storage/Timers.h"
#include "simulation/street/DeliveryManager.h"
#include "simulation/tutorial/TutorialManager.h"

namespace sorvane {
namespace {

/// A save knows an arrived order only by its time, so one whose wait was skipped is dated back.
ClothesOrderPtr AsSaved(const ClothesOrder& order) {
  // SecondsLeft still returns a value at exactly 0 left, so the margin puts the arrival clearly in
  // the past: a 600-second order is dated at least 602 seconds back. The minimum below keeps a
  // time that is already earlier.
  constexpr std::chrono::seconds margin{2};
  const ClothesOrderPtr saved = order.Copy();
  const Moment overdue = Clock::Now() - std::chrono::seconds(order.numOfSecToFinishOrder) - margin;
  if (order.arrived) saved->orderedTime = std::min(order.orderedTime, overdue);
  return saved;
}

}  // namespace

void StorageManager::AddOrderedClothes(const ClothesOrderPtr& order, bool setCurrentTime) {
  // The id becomes one above the highest stored, so ids in storage stay distinct: with 0 and 3
  // stored it is 4. A returned order gets a new id this way.
  order->id = 0;
  for (const ClothesOrderPtr& stored : listOfOrderedClothesInStorage) order->id = std::max(order->id, stored->id + 1);
  order->ordered = true;
  if (setCurrentTime) order->orderedTime = Clock::Now();

  listOfOrderedClothesInStorage.push_back(order);
  UpdateArrived(order);
}

void StorageManager::AddLoadedOrder(const ClothesOrderPtr& order) {
  if (IsFreeSlot(order->slotId)) {
    AddOrderedClothes(order, false);
  } else {
    ordersKeptAside.push_back(order);
  }
}

void StorageManager::TakeInKeptAside() {
  // A positive count means fewer orders than slots, so LowestFreeSlot finds one that is really
  // free. Each pass lists one more order and lowers the count.
  while (!ordersKeptAside.empty() && GetNumberOfFreeSlots() > 0) {
    const ClothesOrderPtr order = ordersKeptAside.front();
    ordersKeptAside.erase(ordersKeptAside.begin());
    const int slot = LowestFreeSlot();
    Log::Warning(fmt::format("The order of {} {} in storage slot {} moves to the free slot {}", order->category,
                             order->XML_ID, order->slotId, slot));
    order->slotId = slot;
    AddOrderedClothes(order, false);
  }
  for (const ClothesOrderPtr& order : ordersKeptAside) {
    Log::Warning(fmt::format("The order of {} {} in storage slot {} waits aside until a slot is free", order->category,
                             order->XML_ID, order->slotId));
  }
}

void StorageManager::UpdateArrived(const ClothesOrderPtr& order) {
  Log::Info("UpdateArrived");
  if (order->arrived) return;

  if (const std::optional<float> left = SecondsLeft(order->orderedTime, order->numOfSecToFinishOrder)) {
    StartRoutine(ShowArriveMessage(*left, order));
    StartRoutine(CallDeliveryTruck(*left - truckLead, order));
    return;
  }

  SC::menuManager->ShowAlertWithMessageAndComment(Message::deliveryIsHere, order->nameOfOrder);
  order->arrived = true;
  UpdateArrivedOrder(order);
  SC::scrollManger->RefreshOrderedClothesScroll();
  SC::scrollManger->RefreshOrdersCategoryScroll();
}

void StorageManager::UpdateArrivedOrder(const ClothesOrderPtr& order) {
  if (const ClothesOrderPtr stored = FindOrder(order->id)) stored->SetValues(*order);
}

ClothesOrderPtr StorageManager::FindOrder(int id) const {
  return LastWhere(listOfOrderedClothesInStorage, [id](const ClothesOrderPtr& order) { return order->id == id; });
}

Routine StorageManager::ShowArriveMessage(float sec, ClothesOrderPtr order) {
  Log::Info(fmt::format("ShowArriveMessage{}", order->id));
  co_await Seconds{sec};
  if (order->arrived) co_return;

  SC::popUpManager->ShowOrderPopWithMessage(Message::deliveryIsHere, Thumbnails::Of(*order));
  order->arrived = true;
  UpdateArrivedOrder(order);
  SC::tutorialManager->FinishOrderClothes();
}

Routine StorageManager::CallDeliveryTruck(float sec, ClothesOrderPtr order) {
  co_await Seconds{sec};
  if (!order->arrived) SC::deliverManager->SetOrderToDeliver(order);
}

void StorageManager::RemoveOrderFromStorage(const ClothesOrderPtr& order) {
  order->ordered = false;
  // The erase frees the slot, then an order kept aside may take it, and only then is the list
  // redrawn.
  std::erase(listOfOrderedClothesInStorage, FindOrder(order->id));
  TakeInKeptAside();
  SC::scrollManger->RefreshOrderedClothesScroll();
  StartRoutine(HandBoxToGirl(order));
}

Routine StorageManager::HandBoxToGirl(ClothesOrderPtr order) {
  co_await EndOfFrame{};

  // The choice of a rack stays open only if it is for another order; a choice for this one ends,
  // arrows included.
  if (clothesOrderForSettingOnRack && clothesOrderForSettingOnRack->id != order->id) {
    Log::Info(fmt::format("HERE {}", clothesOrderForSettingOnRack->id));
    SC::scrollManger->SelectOrderedClothes(clothesOrderForSettingOnRack, false);
  } else {
    clothesOrderForSettingOnRack = nullptr;
    SC::menuManager->ShowArrowsOnRacks(false);
  }

  PaintBox(refToHumanBox, *order);
  storageGirl->humanMover->SetBox(refToHumanBox, true);
}

void StorageManager::ReturnOrderToStorage(const ClothesOrderPtr& order) {
  // The old slot is used again unless another order took it while this one was carried.
  order->slotId = LowestFreeSlot(order->slotId);
  AddOrderedClothes(order, false);
  SC::scrollManger->RefreshOrderedClothesScroll();
}

std::vector<ClothesOrderPtr> StorageManager::OrdersToSave() const {
  std::vector<ClothesOrderPtr> orders;
  for (const ClothesOrderPtr& order : listOfOrderedClothesInStorage) orders.push_back(AsSaved(*order));
  if (const ClothesOrderPtr& carried = storageGirl->CarriedOrder()) {
    orders.push_back(AsSaved(*carried));
    // Taking the order out cleared `ordered` and released its slot, so the saved copy is given
    // both again; the live order stays unchanged.
    orders.back()->ordered = true;
    orders.back()->slotId = LowestFreeSlot(carried->slotId);
  }
  for (const ClothesOrderPtr& order : ordersKeptAside) orders.push_back(AsSaved(*order));
  return orders;
}

bool StorageManager::IsFreeSlot(int slot) const {
  return slot >= 0 && slot < numOfUnlockedSlots &&
         !FirstWhere(listOfOrderedClothesInStorage, [slot](const auto& order) { return order->slotId == slot; });
}

int StorageManager::LowestFreeSlot(int preferred) const {
  // With slots 0, 1 and 3 of 4 taken, a preferred 1 gives 2, and a preferred 2 stays 2.
  if (IsFreeSlot(preferred)) return preferred;
  for (int slot = 0; slot < numOfUnlockedSlots; ++slot) {
    if (IsFreeSlot(slot)) return slot;
  }
  return preferred;
}

int StorageManager::GetNumberOfFreeSlots() const {
  // This counts orders, not distinct slots, so it can fall below zero when orders share a slot in
  // a full storage.
  return numOfUnlockedSlots - static_cast<int>(listOfOrderedClothesInStorage.size());
}

void StorageManager::PaintBox(const Ref<Node>& box, const ClothesOrder& order) const {
  box->Find("Mesh")->Get<Renderer>()->SetFirstMaterial(MaterialOfStore(listOfBoxMaterials, order));
}

// `byStore` must not be empty. Ids wrap round the list and negative ones count as 0: with 3
// materials, store 4 takes index 1.
const MaterialPtr& StorageManager::MaterialOfStore(const std::vector<MaterialPtr>& byStore, const ClothesOrder& order) {
  return byStore.at(static_cast<std::size_t>(std::max(order.idOfStore, 0)) % byStore.size());
}

}  // namespace sorvane
