/*
 * Runs the waits for designs and keeps two places in step: the catalogue that GlobalVariables
 * searches and listOfLearningClothesInStorage. AddLearningClothes lists a design and passes it to
 * UpdateLearning, which starts a timed wait or announces a design whose time has passed. When the
 * wait ends, FinishDesign writes the result to both places and refreshes the design's scroll item
 * if its menu is open.
 */
#include "core/GlobalVariables.h"
#include "core/Lists.h"
#include "core/SC.h"
#include "interface/lists/ScrollItem.h"
#include "interface/lists/ScrollManger.h"
#include "interface/menus/MenuManager.h"
#include "simulation/quests/QuestManager.h"
#include "simulation/storage/StorageManager.h"
#include "simulation/storage/Timers.h"
#include "simulation/tutorial/TutorialManager.h"

namespace sorvane {
namespace {

ClothesOrderPtr FindKind(const std::vector<ClothesOrderPtr>& orders, const ClothesOrder& kind) {
  return LastWhere(orders, [&](const ClothesOrderPtr& order) { return order->SameKind(kind); });
}

void AnnounceDesign(const ClothesOrder& design) {
  SC::questManager->FinishLearnSubQuest(design.category, design.XML_ID);
  SC::menuManager->ShowAlertWithMessageAndComment(Message::designFinished, design.nameOfOrder);
  SC::scrollManger->RefreshQuests();
}

}  // namespace

void StorageManager::AddLearningClothes(const ClothesOrderPtr& order, bool setCurrentTime) {
  if (setCurrentTime) order->startLearning = Clock::Now();
  // The list keeps one entry per kind: a design added again leaves it as it is, though its timer
  // is still handled below.
  if (!FindKind(listOfLearningClothesInStorage, *order)) listOfLearningClothesInStorage.push_back(order);
  UpdateLearning(order);
}

void StorageManager::UpdateLearning(const ClothesOrderPtr& order) {
  if (order->learned) return;

  if (const std::optional<float> left = SecondsLeft(order->startLearning, order->timeForLearning)) {
    order->learning = true;
    StartRoutine(ShowLearningMessage(*left, GlobalVariables::FindOrder(order->category, order->XML_ID)));
    return;
  }

  order->learned = true;
  AnnounceDesign(*order);
  SC::scrollManger->RefreshOrdersScroll();
}

/// `order` is the catalogue's own entry, which a skipped wait has marked as learned meanwhile.
Routine StorageManager::ShowLearningMessage(float sec, ClothesOrderPtr order) {
  co_await Seconds{sec};
  // The pointer is null when the catalogue has no such design; the wait then ends without an
  // announcement.
  if (order && !order->learned) FinishDesign(order);
}

// The flags are set before the two updates, because those copy the design's values onward and
// would otherwise pass on the old state.
void StorageManager::FinishDesign(const ClothesOrderPtr& design) {
  design->learning = false;
  design->learned = true;
  UpdateLearnedOrder(design);
  UpdateParsedOrders(design);
  AnnounceDesign(*design);

  if (design->refToScrollItem && SC::menuManager->changeClothes->IsOpen()) {
    design->refToScrollItem->Get<ScrollItemSorvane::ScrollItem>()->SetCurrentOrder(design);
  }
  SC::tutorialManager->FinishDesignClothes();
}

void StorageManager::UpdateLearnedOrder(const ClothesOrderPtr& order) {
  if (const ClothesOrderPtr stored = FindKind(listOfLearningClothesInStorage, *order)) stored->SetValues(*order);
}

void StorageManager::UpdateParsedOrders(const ClothesOrderPtr& order) {
  // A store's list holds the same records as the category's, so this reaches both.
  if (const ClothesOrderPtr entry = GlobalVariables::FindOrder(order->category, order->XML_ID)) {
    entry->SetValues(*order);
  }
  // This puts the pointer itself into the list, so from here on the list and `order` share one
  // record.
  std::ranges::replace_if(
      listOfLearningClothesInStorage, [&](const ClothesOrderPtr& design) { return design->SameKind(*order); }, order);
}

}  // namespace sorvane
