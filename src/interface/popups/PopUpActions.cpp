/*
 * Carries out the answer to a pop-up's question: it takes the payment, changes the order, room,
 * quest or material, then refreshes the lists and reports to the quests. RunAction picks the
 * action by the question's id. Many actions work on what is selected in the scroll manager, so the
 * selection must still hold when the answer comes. Where a price is due it is paid before any
 * change, and a failed payment leaves the goods as they were.
 */
#include "core/CategoryNames.h"
#include "core/GlobalVariables.h"
#include "core/SC.h"
#include "engine/base/Log.h"
#include "interface/ShopState.h"
#include "interface/lists/ListNodes.h"
#include "interface/lists/ScrollItem.h"
#include "interface/lists/ScrollManger.h"
#include "interface/menus/MenuManager.h"
#include "interface/popups/PopUpManager.h"
#include "simulation/economy/ExperienceManager.h"
#include "simulation/economy/GemsManager.h"
#include "simulation/economy/MoneyManager.h"
#include "simulation/people/HumanManager.h"
#include "simulation/quests/QuestManager.h"
#include "simulation/racks/RackManager.h"
#include "simulation/storage/StorageManager.h"
#include "world/MaterialManager.h"
#include "world/building/House.h"
#include "world/building/Room.h"
#include "world/editor/EditElementManager.h"

namespace sorvane {
namespace {

constexpr int gemsToSkipQuest = 1;

/// Offers the coin shop when the coins are short.
bool PayCoins(int price, const std::string& itemType = {}, const std::string& itemId = {}) {
  // Callers must test the result before they change anything, since false means that nothing was
  // bought.
  if (MoneyManager::Instance()->ReduceMoney(price, itemType, itemId)) return true;
  SC::menuManager->ShowMenuOnTop(SC::menuManager->transferMoneyMenu);
  return false;
}

/// Asks for a video when the gems are short, so that the gem button can light up.
bool PayGems(int price, const std::string& itemType, const std::string& itemId) {
  if (GemsManager::Instance()->ReduceGems(price, itemType, itemId)) return true;
  SC::menuManager->LoadVideo();
  return false;
}

// Returns a copy, so a change to it has to be handed to the storage manager to last. An order must
// be selected, as the pointer isn't tested.
ClothesOrderPtr SelectedOrder() { return SC::scrollManger->GetCurrentSelectedClothesOrder()->Copy(); }

// A null result, for a missing node or one without a ScrollItem, makes the refreshing code rebuild
// its list or pass over the row.
Ref<ScrollItem> ItemOf(const Ref<Node>& node) { return node ? node->Get<ScrollItem>() : nullptr; }

void FinishTask(const ClothesOrder& order, QuestType type) {
  SC::questManager->FinishSubQuest(order.XML_ID, order.category, type);
  SC::scrollManger->RefreshQuests();
}

/// Binds the design list's items again where they are, since the dress that she took off may be tried again.
void RefreshDesignItem(const ClothesOrder& order) {
  if (!ItemOf(order.refToScrollItem)) {
    SC::scrollManger->RefreshOrdersScrollChangeClothes();
    return;
  }
  // The order is looked up again by category and XML_ID, so the row isn't bound to the working
  // copy that the caller holds.
  ItemOf(order.refToScrollItem)->SetCurrentOrder(GlobalVariables::FindOrder(order.category, order.XML_ID));
  for (const Ref<Node>& shown : ListNodes::ContentOf(SC::menuManager->ordersScrollChangeClothes)->Children()) {
    const Ref<ScrollItem> item = ItemOf(shown);
    // Inactive rows, rows without an order and the row just bound are passed over.
    if (!shown->ActiveSelf() || !item || !item->currentOrder || shown == order.refToScrollItem) continue;
    item->SetCurrentOrder(GlobalVariables::FindOrder(item->currentOrder->category, item->currentOrder->XML_ID));
  }
}

void OrderClothes() {
  const ClothesOrderPtr order = SelectedOrder();
  if (!PayCoins(order->buyPrice)) return;

  SC::storageManager->AddOrderedClothes(order, true);
  // The list takes in the new order before its panel opens.
  SC::scrollManger->RefreshOrderedClothesScroll();
  SC::menuManager->OpenOrderedClothesScroll(true);
  FinishTask(*order, QuestType::Order);
  if (ShopState::TutorialAt(TutorialState::OrderClothes)) SC::tutorialManager->HideHand();
}

void UnlockSlot() {
  if (!PayGems(GlobalVariables::numOfGemsToUnlockSlot, "UnlockedSlot", "")) return;
  SC::storageManager->AddSlotToStorage();
  SC::scrollManger->RefreshOrderedClothesScroll();
}

void StartDesign() {
  const ClothesOrderPtr order = SelectedOrder();
  if (!PayCoins(order->learningPrice, "DesignDress", std::to_string(order->XML_ID))) return;

  SC::storageManager->AddLearningClothes(order, true);
  SC::storageManager->UpdateParsedOrders(order);
  RefreshDesignItem(*order);
  if (!ShopState::TutorialFinished()) SC::tutorialManager->HideHand();
}

void UpdateSkippedOrder(const ClothesOrderPtr& order) {
  order->arrived = true;
  // Backdates the start by the full duration, so that the wait counts as over: an order of 600
  // seconds appears to have been placed 600 seconds ago.
  order->orderedTime = Clock::Now() - std::chrono::seconds(order->numOfSecToFinishOrder);
  SC::menuManager->ShowAlertWithMessageAndComment(Message::deliveryIsHere, order->nameOfOrder);
  Log::Info("DELIVERED " + std::to_string(order->id));
  SC::storageManager->UpdateArrived(order);
  SC::storageManager->UpdateArrivedOrder(order);

  // Where the order's row still exists it alone is bound again; otherwise the list is rebuilt.
  if (const Ref<ScrollItem> item = ItemOf(order->refToScrollItem)) {
    item->SetCurrentOrderedClothes(order);
  } else {
    SC::scrollManger->RefreshOrderedClothesScroll();
  }
}

void UpdateSkippedLearningOrder(const ClothesOrderPtr& order) {
  order->learned = true;
  // Must come before timeForLearning is cleared. With 300 seconds the start moves 300 seconds
  // back; after the clearing it would be the present moment.
  order->startLearning = Clock::Now() - std::chrono::seconds(order->timeForLearning);
  order->timeForLearning = 0;
  SC::storageManager->UpdateParsedOrders(order);
  SC::menuManager->ShowAlertWithMessage(Message::designFinished);
  FinishTask(*order, QuestType::Learn);
  RefreshDesignItem(*order);
}

void Skip(void (*skip)(const ClothesOrderPtr&), int price, bool forFree) {
  const ClothesOrderPtr order = SelectedOrder();
  // forFree is tested first, so a free skip doesn't reach the payment and can't bring up the coin
  // shop.
  if (forFree || PayCoins(price, "SkipDesignDress", std::to_string(order->XML_ID))) skip(order);
}

void TryClothes() {
  Log::Info("TRY ");
  const ClothesOrderPtr order = SelectedOrder();
  // The mark is set on a copy, so it has to be stored before RefreshDesignItem looks the order up
  // again.
  order->usedByHuman = true;
  SC::storageManager->UpdateParsedOrders(order);
  SC::humanManager->TryClothes(order);
  FinishTask(*order, QuestType::Try);
  RefreshDesignItem(*order);
}

void UnlockRoom() {
  const RoomPtr room = GlobalVariables::house->roomToUnlock;
  // After a failed payment roomToUnlock stays set, so the same room can still be bought; it is
  // cleared at the end, once the room is unlocked.
  if (!room || !PayCoins(room->price)) return;

  room->Unlock();
  ExperienceManager::Instance()->AddExperience(room->exp, "UnlockRoom", std::to_string(room->id));
  GlobalVariables::house->roomToUnlock = nullptr;
}

void SkipQuest() {
  if (!PayGems(gemsToSkipQuest, "SkipQuest", "Test")) return;
  // The quest is removed before the list is refreshed, or the list would be built with it once
  // more.
  SC::questManager->RemoveCurrentQuest(SC::scrollManger->currentSelectedQuest);
  SC::scrollManger->RefreshQuestScroll();
}

void RefreshPurchasedMaterial(const HouseMaterialPtr& material) {
  ExperienceManager::Instance()->AddExperience(material->exp, material->category, std::to_string(material->XML_ID));
  SC::questManager->FinishSubQuest(material->XML_ID, material->category, QuestType::Buy);
  SC::scrollManger->RefreshQuests();
  if (const Ref<ScrollItem> item = ItemOf(material->refToScrollItem)) {
    item->SetCurrentHouseMaterial(material);
  } else {
    SC::scrollManger->RefreshElementScroll();
  }
}

/// False when the coins did not suffice.
bool BuyMaterial(bool forFree) {
  const HouseMaterialPtr material = SC::scrollManger->GetCurrentSelectedHouseMaterial();
  // A category other than floors is booked as wall material.
  const std::string itemType = material->category == CategoryNames::floors ? "UnlockFloorMat" : "UnlockWallMat";
  if (!forFree && !PayCoins(material->price, itemType, std::to_string(material->XML_ID))) return false;

  // Ownership is recorded before RefreshPurchasedMaterial binds the row or rebuilds the list, and
  // a free purchase is recorded in the same way.
  ScrollManger::OwnedLike(*material).push_back(material->XML_ID);
  RefreshPurchasedMaterial(material);
  return true;
}

/// The release that answered the question must be over before painting begins.
Routine SetMaterial() {
  co_await NextFrame{};
  SC::scrollManger->ApplySelectedMaterial(true);
}

}  // namespace

// forFree matters to the two skips and to buying a material, ofQuest to a material that could not
// be paid for, and rack to selling alone. An id without a case does nothing.
void PopUpManager::RunAction(int id, bool forFree, bool ofQuest, const Ref<RackManager>& rack) {
  switch (id) {
    case Question::orderClothes:
      return OrderClothes();
    case Question::unlockSlot:
      return UnlockSlot();
    case Question::startDesign:
      return StartDesign();
    case Question::skipDelivery:
      return Skip(UpdateSkippedOrder, skippingPrice, forFree);
    case Question::skipDesign:
      return Skip(UpdateSkippedLearningOrder, skippingPrice, forFree);
    case Question::tryClothes:
      return TryClothes();
    case Question::unlockRoom:
      return UnlockRoom();
    case Question::changeMaterial:
      return SC::materialManager->SetWallMaterial();
    case Question::skipQuest:
      return SkipQuest();
    case Question::colorAllTiles:
      return SC::editElementManager->PaintAllFloorCells();
    case Question::sellRack:
      if (rack) rack->SellSallClothesFromThisRack();
      return;
    case Question::buyMaterial:
      // Painting starts a frame later, in a routine. When the coins fall short, PayCoins has
      // already asked for the coin shop, and with ofQuest set the player is also led back to the
      // elements.
      if (BuyMaterial(forFree)) {
        StartRoutine(SetMaterial());
      } else if (ofQuest) {
        ReturnToElements();
      }
      return;
    default:
      return;
  }
}

}  // namespace sorvane
