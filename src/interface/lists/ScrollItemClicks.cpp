/*
 * Turns taps on list items into changes of the selection held by the shared ScrollManger, then
 * rebuilds the lists that read it. The rebuilds look the selection up themselves, so a handler
 * stores it before it refreshes anything. Tabs do this through SelectTab, and IsSelectedTab
 * compares by the same sort switch.
 */
#include <fmt/format.h>

#include "core/CatalogueEditor.h"
#include "core/CategoryNames.h"
#include "core/GlobalVariables.h"
#include "core/LanguageManager.h"
#include "core/SC.h"
#include "engine/ui/Image.h"
#include "interface/ShopState.h"
#include "interface/lists/ListNodes.h"
#include "interface/lists/ScrollItem.h"
#include "interface/lists/ScrollManger.h"
#include "interface/menus/MenuManager.h"
#include "interface/popups/PopUpManager.h"
#include "services/SoundManager.h"
#include "world/MaterialManager.h"

namespace sorvane::ScrollItemSorvane {

void ScrollItem::OnScrollClick() {
  if (ShopState::InAuthoringScene()) {
    if (currentHouseElement) {
      SC::materialGenerator->SetHouseElement(currentHouseElement);
    } else {
      SC::materialGenerator->SetHouseMaterial(currentHouseMaterial);
    }
    // In the authoring scene a tap only feeds the material generator; returning here keeps the
    // lists, the slot selection and the click sound out of it.
    return;
  }

  ScrollManger& lists = *SC::scrollManger;
  if (currentHouseElement) lists.ClickedOnHouseObject(currentHouseElement);
  if (currentHouseMaterial) lists.ClickedOnHouseMaterial(currentHouseMaterial);
  if (currentOrder) lists.ClickedOnOrder(currentOrder);
  if (currentOrderedClothes) {
    // The node goes into the item's order first, so that the list can reach the tapped item
    // through the order it is given.
    currentOrderedClothes->refToScrollItem = node;
    lists.ClickedOnOrderedClothes(currentOrderedClothes);
  }
  if (currentShelf) lists.SetCurrentStorageShelf(currentShelf, currentSlotId);
  // An item without a slot holds -1 and must not wipe out an earlier pick: with slot 3 chosen, a
  // tap on such an item does not reset it to -1 here.
  if (currentSlotId != ScrollManger::noSlot) lists.SetSlotId(currentSlotId);
  SoundManager::Click();
}

void ScrollItem::OnCurrentElementCategoryClick(const std::string& cat) {
  SC::scrollManger->currentSelectedCategory = cat;
  SC::menuManager->OpenElementCategoryScroll(false);
  SC::scrollManger->RefreshElementScroll();
  ListNodes::Rewind(SC::menuManager->elementScroll);
  SC::menuManager->OpenElementScroll(true);

  if (ShopState::InAuthoringScene()) return;
  if (cat == CategoryNames::floors) SC::materialManager->TintMaterials(GlobalVariables::layerFloorCell, true);
  if (cat == CategoryNames::walls) SC::materialManager->TintMaterials(GlobalVariables::layerWall, true);
}

// Writes only the selection of the current sort mode, so the choice made in the other mode is
// still there after switching back.
void ScrollItem::SelectTab() const {
  ScrollManger& lists = *SC::scrollManger;
  if (lists.sortOrdersByCat) {
    lists.SetCurrentSelectedCategoryForOrder(currentOrderCategory);
  } else {
    lists.SetCurrentSelectedStoreForOrder(currentOrderStore);
  }
}

void ScrollItem::MarkSelected() const {
  Ref<Image>& selected = SC::scrollManger->currentSelectedStoreChangeClothes;
  // The old mark goes off before the new one is looked up, so a tab without an "Image/Selection"
  // child leaves no tab marked.
  if (selected) selected->SetEnabled(false);
  if (const Ref<Node> mark = node->Find("Image/Selection")) {
    selected = mark->Get<Image>();
    selected->SetEnabled(true);
  }
}

bool ScrollItem::IsSelectedTab() const {
  const ScrollManger& lists = *SC::scrollManger;
  return lists.sortOrdersByCat ? currentOrderCategory == lists.currentSelectedCategoryForOrder
                               : currentOrderStore == lists.currentSelectedStoreForOrder;
}

void ScrollItem::OnCurrentOrderCategoryClick() {
  SelectTab();
  SC::menuManager->OpenOrdersCategoryScroll(!SC::scrollManger->sortOrdersByCat);
  SC::scrollManger->RefreshOrdersScroll();
  ListNodes::Rewind(SC::menuManager->ordersScroll);
  SC::menuManager->OpenOrdersScroll(true);
  SC::menuManager->ShowAllButtonsInIngameMenu(false);
  SoundManager::Click();
}

// Also runs without a tap, when ScrollManger::RefreshStoreClothesChangeClothes selects the tab
// again; the click sounds then too.
void ScrollItem::OnCurrentOrderCategoryClickChangeClothes() {
  MarkSelected();
  SelectTab();
  SC::scrollManger->RefreshOrdersScrollChangeClothes();
  SoundManager::Click();
}

void ScrollItem::OnSortOderByCatClick(bool cat) {
  SC::scrollManger->SetSortOrderByCat(cat);
  SC::scrollManger->RefreshOrdersCategoryScrollChangeClothes();
  // Must follow the rebuild of the tabs, because it searches the new ones for the selected tab and
  // refills the design list from it.
  if (ShopState::DressingUp()) SC::scrollManger->RefreshStoreClothesChangeClothes();
}

void ScrollItem::OnBuyNewSlotClick() {
  const std::string gems = LanguageManager::Instance()->Translated("_gemsUnit", "gems");
  SC::popUpManager->ShowPopWithQuestion(Question::unlockSlot,
                                        fmt::format(" {}{}", GlobalVariables::numOfGemsToUnlockSlot, gems), true, true);
}

}  // namespace sorvane::ScrollItemSorvane
