/*
 * Rebuilds the shop's lists: a view's content is cleared, then an item is appended from a template
 * child for each record that passes the level and learned filters. What is listed follows from the
 * selection fields and sortOrdersByCat, so these must be set before a refresh. Building the tabs
 * may fill in an empty selection, which the order lists then use. The tutorial's hand is aimed
 * during the build, since it needs the new nodes.
 */
#include "interface/lists/ScrollManger.h"

#include <fmt/format.h>

#include "core/CategoryNames.h"
#include "core/GlobalVariables.h"
#include "core/SC.h"
#include "core/catalogues/Paints.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "interface/ShopState.h"
#include "interface/lists/LazyLoader.h"
#include "interface/lists/ListNodes.h"
#include "interface/lists/ScrollItem.h"
#include "interface/menus/MenuManager.h"
#include "simulation/storage/StorageManager.h"
#include "world/elements/ElementObject.h"

namespace sorvane {
namespace {

using ListNodes::Append;
using ListNodes::Clear;
using ListNodes::ContentOf;
using ShopState::PlayerLevel;
using ShopState::TutorialAt;

// Finds the level up to which a list shows records, so that the player also sees a few locked
// levels ahead. Distinct levels are counted, not records: for a player at level 3, a limit of 2
// and levels 1, 3, 4, 4, 6, 9, the 4 and the 6 count and the result is 6. The records must ascend
// by level, because a lower level after a higher one is skipped uncounted. An empty list gives the
// player's level.
template <class Record>
int MaxLevelShown(const std::vector<std::shared_ptr<Record>>& records, int Record::*levelOf) {
  int highest = PlayerLevel();
  int lockedLevels = 0;
  for (const auto& record : records) {
    const int level = (*record).*levelOf;
    if (level <= highest) continue;
    highest = level;
    // The count is at least 1 when compared, so a limit of 0 never matches and the highest level
    // of all records is returned.
    if (++lockedLevels == GlobalVariables::showNextLockedElements) break;
  }
  return highest;
}

/// The entries of an element or paint catalogue that its list shows.
template <class Record>
std::vector<std::shared_ptr<Record>> Listed(std::vector<std::shared_ptr<Record>> records) {
  if (ShopState::InAuthoringScene()) return records;
  const int highest = ScrollManger::ReturnMaxLevel(records);
  // The vector was taken by value, so erasing here leaves the catalogue itself whole.
  std::erase_if(records, [&](const auto& record) { return record->unlockAfterLvl > highest; });
  return records;
}

Ref<ScrollItem> AppendItem(const Ref<Node>& content, std::string_view original = ListNodes::itemTemplate) {
  return Append(content->Find(original))->Get<ScrollItem>();
}

/// Points the tutorial's hand at an item, and puts away the hint that led there.
void GuideTo(const Ref<ScrollItem>& item, const Ref<Menu>& hint) {
  SC::tutorialManager->SetTutHandTo(item->node, TutorialManager::handSideways);
  hint->SetIsOpen(false);
}

// Looks only at levels the player has reached; locked ones that a list may show ahead do not
// count. At level 4, a store whose lowest order is level 5 therefore has nothing to offer.
bool StoreHas(const std::string& storeName, bool learnedOnly) {
  return std::ranges::any_of(GlobalVariables::dicOfClothOredersByStores.Get(storeName), [&](const auto& order) {
    return order->level <= PlayerLevel() && (order->learned || !learnedOnly);
  });
}

void AddStoredOrder(const Ref<Node>& content, const ClothesOrderPtr& order) {
  const Ref<ScrollItem> item = AppendItem(content);
  // Linked before the item takes its own copy of the order, so that the copy carries the node too.
  order->refToScrollItem = item->node;
  item->SetCurrentOrderedClothes(order);
  item->node->name = fmt::format("{}_{}", order->nameOfOrder, order->id);
  if (TutorialAt(TutorialState::SetOnRack)) GuideTo(item, SC::tutorialManager->setOnRackMenu);
}

void AddFreeSlot(const Ref<Node>& content, int slot, bool guides) {
  const Ref<ScrollItem> item = AppendItem(content, "FreeSlot");
  item->SetCurrentStorageShelf(slot);
  item->node->name = fmt::format("FreeSlot_{}", slot);
  if (guides) GuideTo(item, SC::tutorialManager->orderClothesMenu);
}

}  // namespace

int ScrollManger::ReturnMaxLevel(const std::vector<ElementPtr>& elements) {
  return MaxLevelShown(elements, &ElementObject::unlockAfterLvl);
}

int ScrollManger::ReturnMaxLevel(const std::vector<HouseMaterialPtr>& materials) {
  return MaxLevelShown(materials, &HouseMaterial::unlockAfterLvl);
}

int ScrollManger::ReturnMaxLevel(const std::vector<ClothesOrderPtr>& orders) {
  return MaxLevelShown(orders, &ClothesOrder::level);
}

bool ScrollManger::HasOrdersHigherLevelThenCurrent(const std::string& storeName) { return StoreHas(storeName, false); }

bool ScrollManger::HasDesginedClothesHigherLevelThenCurrent(const std::string& storeName) {
  return StoreHas(storeName, true);
}

void ScrollManger::RefreshElementScroll() {
  Log::Info("RefreshElementScroll");
  const Ref<Node> content = Clear(ContentOf(SC::menuManager->elementScroll));

  // The category's name decides the catalogue: if it is a key of the element lists, elements are
  // shown and the method returns, else the name is looked up among the paints.
  if (const auto* elements = GlobalVariables::dicOfListOfHouseElements.Find(currentSelectedCategory)) {
    const bool guides = currentSelectedCategory == CategoryNames::racks && TutorialAt(TutorialState::SetRack);
    for (const ElementPtr& element : Listed(*elements)) {
      const Ref<ScrollItem> item = AppendItem(content);
      item->SetCurrentHouseElement(element);
      if (guides && element->unlockAfterLvl == 1)
        SC::tutorialManager->SetTutHandTo(item->node, TutorialManager::handFromAbove);
    }
    return;
  }

  for (const HouseMaterialPtr& material : Listed(Paints::List(currentSelectedCategory))) {
    const Ref<ScrollItem> item = AppendItem(content);
    item->SetCurrentHouseMaterial(material);
    item->node->name = fmt::format("{}_{}", material->category, material->XML_ID);
    // The rebuild has replaced the items, so the link is set anew to the current one.
    material->refToScrollItem = item->node;
  }
}

void ScrollManger::RefreshOrdersCategoryScroll() {
  RefreshOrdersCategoryScrollTemplate(ContentOf(SC::menuManager->ordersCategoryScroll), false, true);
}

// The design tabs include stores with nothing learned yet and select the first store if none is
// selected; the tabs for ordering do neither.
void ScrollManger::RefreshOrdersCategoryScrollChangeClothes() {
  RefreshOrdersCategoryScrollTemplate(ContentOf(SC::menuManager->ordersCategoryScrollChangeClothes), true, false);
}

// The flag is set first because both calls read it. Only the tabs for ordering are rebuilt here; a
// caller that shows the design tabs refreshes those itself, as ScrollItem::OnSortOderByCatClick
// does.
void ScrollManger::SetSortOrderByCat(bool cat) {
  sortOrdersByCat = cat;
  ShowSortMode();
  RefreshOrdersCategoryScroll();
}

void ScrollManger::ShowSortMode() const {
  for (const Ref<Node>& view : sortModeViews) {
    ListNodes::Show(view, "ByStore/Selection", !sortOrdersByCat);
    ListNodes::Show(view, "ByCategory/Selection", sortOrdersByCat);
    ListNodes::Show(view, "_stores", !sortOrdersByCat);
    ListNodes::Show(view, "_categories", sortOrdersByCat);
  }
}

void ScrollManger::RefreshOrdersCategoryScrollTemplate(const Ref<Node>& content, bool getFirstScrollItem,
                                                       bool designedClothes) {
  Clear(content);
  if (sortOrdersByCat) {
    for (const std::string& category : GlobalVariables::namesOfOrderCategoryNames) {
      const Ref<ScrollItem> tab = AppendItem(content);
      tab->node->name = category;
      tab->SetCurrentOrderCategory(category);
      // Unlike the default store, this one is taken whatever getFirstScrollItem says. It fills
      // only an empty selection, so an earlier choice survives.
      if (currentSelectedCategoryForOrder.empty()) currentSelectedCategoryForOrder = category;
    }
    return;
  }
  for (const StorePtr& store : GlobalVariables::listOfStores) {
    if (!StoreHas(store->nameOfStore, designedClothes)) continue;
    // Has to come before the tab is added, since AddStoreTab asks whether the tab is the selected
    // one in order to mark it.
    if (getFirstScrollItem && currentSelectedStoreForOrder.empty()) currentSelectedStoreForOrder = store->nameOfStore;
    AddStoreTab(content, *store, designedClothes);
  }
}

void ScrollManger::AddStoreTab(const Ref<Node>& content, const Store& store, bool designedClothes) {
  const Ref<ScrollItem> tab = AppendItem(content);
  tab->node->name = store.nameOfStore;
  tab->SetCurrentOrderStore(store.nameOfStore);
  if (!designedClothes && tab->IsSelectedTab()) tab->MarkSelected();

  for (const SpritePtr& logo : listOfBrandTypes) {
    if (!logo || logo->name != store.nameOfthumb) continue;
    // The two kinds of tab hold their logo at different depths, so the path depends on the list
    // being built.
    ListNodes::SetSprite(tab->node, designedClothes ? "BrandBag/brandLogo" : "Image/BrandBag/brandLogo", logo);
  }
  // The tabs are also built while they are out of sight, where the hand must not follow.
  if (designedClothes && TutorialAt(TutorialState::OrderClothes) && currentSlotId != noSlot) {
    GuideTo(tab, SC::tutorialManager->orderClothesMenu);
  }
}

void ScrollManger::RefreshOrdersScroll() {
  RefreshOrdersScrollTemplate(ContentOf(SC::menuManager->ordersScroll), true);
}

void ScrollManger::RefreshOrdersScrollChangeClothes() {
  RefreshOrdersScrollTemplate(ContentOf(SC::menuManager->ordersScrollChangeClothes), false);
  ListNodes::Rewind(SC::menuManager->ordersScrollChangeClothes);
}

std::vector<ClothesOrderPtr> ScrollManger::ListedOrders(bool onlyLearned) const {
  std::vector<ClothesOrderPtr> orders =
      sortOrdersByCat ? GlobalVariables::dicOfClothOredersByCategories.Get(currentSelectedCategoryForOrder)
                      : GlobalVariables::dicOfClothOredersByStores.Get(currentSelectedStoreForOrder);
  // ReturnMaxLevel below needs ascending levels. The sort is stable, so orders of equal level keep
  // their catalogue order.
  if (!sortOrdersByCat) std::ranges::stable_sort(orders, {}, &ClothesOrder::level);

  // Ordering by store lists just what can be ordered now; the design list, and both lists when
  // sorted by category, also show unlearned orders and the next locked levels. Take a player at
  // level 3, learned orders at levels 2 and 4, and an unlearned one at 3: the first case leaves
  // only level 2, while the others, with one locked level shown, keep all three.
  const bool orderable = onlyLearned && !sortOrdersByCat;
  const int highest = orderable ? PlayerLevel() : ReturnMaxLevel(orders);
  std::erase_if(orders, [&](const auto& order) { return order->level > highest || (orderable && !order->learned); });
  return orders;
}

void ScrollManger::RefreshOrdersScrollTemplate(const Ref<Node>& content, bool onlyLearned) {
  Log::Info("RefreshOrdersScroll");
  Clear(content);
  for (const ClothesOrderPtr& order : ListedOrders(onlyLearned)) {
    const Ref<ScrollItem> item = AppendItem(content);
    item->SetCurrentOrder(order);
    order->refToScrollItem = item->node;

    // The rest of the loop is for the tutorial, which guides to orders of level 1 only.
    if (order->level != 1) continue;
    if (onlyLearned && TutorialAt(TutorialState::OrderClothes)) GuideTo(item, SC::tutorialManager->orderClothesMenu);
    if (!onlyLearned && TutorialAt(TutorialState::DesignCloth) && !order->learning) {
      SC::tutorialManager->SetTutHandTo(item->node, TutorialManager::handFromAbove);
    }
  }
}

void ScrollManger::RefreshOrderedClothesScroll() {
  constexpr std::string_view buySlotName = "BuySlot";
  const Ref<Node> content = Clear(ContentOf(SC::menuManager->orderedClothesScroll), buySlotName);
  const std::vector<ClothesOrderPtr>& stored = SC::storageManager->listOfOrderedClothesInStorage;

  for (int slot = 0; slot < SC::storageManager->numOfUnlockedSlots; ++slot) {
    bool taken = false;
    // The search goes on after a match, so two orders with the same slot both get an item. An
    // order whose slot is not below the number of unlocked slots gets none.
    for (const ClothesOrderPtr& order : stored) {
      if (order->slotId != slot) continue;
      AddStoredOrder(content, order);
      taken = true;
    }
    if (!taken) AddFreeSlot(content, slot, TutorialAt(TutorialState::OrderClothes) && stored.empty());
  }

  const Ref<Node> buySlot = content->Find(buySlotName);
  // The buy button outlives the clearing, so the new items were appended after it; each rebuild
  // has to move it back to the end.
  buySlot->SetAsLastSibling();
  buySlot->SetActive(ShopState::TutorialFinished());
}

void ScrollManger::SelectOrderedClothes(const ClothesOrderPtr& order, bool select) {
  const Ref<Node> content = ContentOf(SC::menuManager->orderedClothesScroll);
  Log::Info(fmt::format("CHILD COUNT {}", content->ChildCount()));
  for (const Ref<ScrollItem>& item : content->GetAllInSubtree<ScrollItem>()) {
    Log::Info("nameOfChild " + item->node->name);
    // Compared by id, as the items hold their own copies and the pointers would differ. Items of
    // free slots have no order and are passed over.
    if (item->currentOrderedClothes && item->currentOrderedClothes->id == order->id) {
      item->node->Find("Selection")->Get<Image>()->SetEnabled(select);
    }
  }
}

void ScrollManger::RefreshStoreClothesChangeClothes() {
  for (const Ref<Node>& tab : ContentOf(SC::menuManager->ordersCategoryScrollChangeClothes)->Children()) {
    Log::Info("child " + tab->name);
    const Ref<ScrollItem> item = tab->Get<ScrollItem>();
    if (tab->ActiveSelf() && item->IsSelectedTab()) {
      // Runs the tab's own click handler, which marks it and rebuilds the order list but leaves
      // the tabs being walked here in place.
      item->OnCurrentOrderCategoryClickChangeClothes();
    }
  }
  // Comes after the loop, so that the focus works on the refilled list. The exchange clears the
  // request as it reads it, so it is served once.
  if (std::exchange(focus, false)) {
    FocusScrollToElementVertical(scrollId, ListNodes::ViewOf(SC::menuManager->ordersScrollChangeClothes));
  }
}

}  // namespace sorvane
