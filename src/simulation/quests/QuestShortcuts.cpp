/*
 * Turns a click on a task into the screen where the player can do it. ClickedOnSubQuest picks the
 * route by task type: buying leads to placing an element or to a paint offer, and clothes tasks
 * lead to the order, outfit or storage lists. Catalogue lookups come before any change of screen,
 * so a task whose item is not found there leaves the screen as it was.
 */
#include "core/GlobalVariables.h"
#include "core/SC.h"
#include "core/catalogues/Paints.h"
#include "engine/ui/ScrollView.h"
#include "interface/camera/CameraManager.h"
#include "interface/lists/ScrollManger.h"
#include "interface/lists/Thumbnails.h"
#include "interface/menus/MenuManager.h"
#include "interface/popups/PopUpManager.h"
#include "simulation/economy/ExperienceManager.h"
#include "simulation/people/HumanManager.h"
#include "simulation/quests/QuestManager.h"
#include "simulation/storage/StorageManager.h"
#include "world/HouseManager.h"
#include "world/elements/ElementObject.h"

namespace sorvane {
namespace {

void ShowShop() { SC::menuManager->ShowMenu(SC::menuManager->inGameMenu); }

// The panel needs a child "ScrollRect" that carries a ScrollView.
void ScrollTo(const SubQuest& task, const Ref<Node>& panel) {
  SC::scrollManger->FocusScrollToElement(task.idToBuyOrderLearn, panel->Find("ScrollRect")->Get<ScrollView>());
}

}  // namespace

void QuestManager::ClickedOnSubQuest(const QuestPtr& currentQuest, int idOfSubQuest) {
  if (idOfSubQuest < 0 || idOfSubQuest >= std::ssize(currentQuest->listOfSubQuests)) return;

  // A copy, so the route keeps its task even if the quest list changes while the screens switch.
  const SubQuest task = currentQuest->listOfSubQuests[idOfSubQuest];
  switch (task.typeOfQuest) {
    case QuestType::Buy:
      // Raised before the branch, so that it is set for both ways of buying by the time their
      // screens open.
      settingElementFromQuest = true;
      if (Paints::IsCategory(task.catToBuyOrderLearn)) return OfferMaterialOf(task);
      return PlaceElementOf(task);
    case QuestType::Order:
      return ShowOrdersScroll(task);
    case QuestType::Learn:
      return ShowLearnScroll(task);
    case QuestType::Sell:
      return ClickedOnSellSubQuest(task);
    case QuestType::Try:
      return ClickedOnTrySubQuest(task);
  }
}

void QuestManager::PlaceElementOf(const SubQuest& task) {
  const ElementPtr element = GlobalVariables::FindElement(task.catToBuyOrderLearn, task.idToBuyOrderLearn);
  if (!element) return;
  // The level is tested at the click: an element that unlocks at 7 brings a level 6 player a
  // question naming 7 instead of the placing mode.
  if (ExperienceManager::Instance()->Level() < element->unlockAfterLvl) {
    SC::popUpManager->ShowPopWithQuestion(Question::levelToBuy, std::to_string(element->unlockAfterLvl), false, true);
    return;
  }

  ShowShop();
  SC::cameraManager->LookFromTop(true);
  // StartPlacing gets the element directly, so the earlier selection is cleared rather than
  // replaced.
  SC::scrollManger->SetCurrentSelectedHouseElement(nullptr);
  SC::houseManager->StartPlacing(element);
  SC::houseManager->ShowGrid(true);
  SC::menuManager->ShowAllButtonsInIngameMenu(false);
  SC::menuManager->ShowEditElementColorAllBtn(false);
}

void QuestManager::OfferMaterialOf(const SubQuest& task) {
  const HouseMaterialPtr paint = Paints::ById(task.catToBuyOrderLearn).Get(task.idToBuyOrderLearn);
  if (!paint) return;

  // The popup is given the price and the picture but not the paint itself, so the selection made
  // here is what tells which paint is on offer.
  SC::scrollManger->SetCurrentSelectedCategory(task.catToBuyOrderLearn);
  SC::scrollManger->SetCurrentSelectedHouseMaterial(paint);
  SC::popUpManager->ShowPopupBuyMaterial(Question::buyMaterial, paint->price, true, true, Thumbnails::Of(*paint), true,
                                         true);
  ShowShop();
  SC::cameraManager->LookFromTop(true);
  // As for an element: the shop's buttons would otherwise stand out over the top view, where they do not belong.
  SC::menuManager->ShowAllButtonsInIngameMenu(false);
}

void QuestManager::ClickedOnBuySubQuest(const SubQuest& task) {
  SC::menuManager->ShowAllButtonsInIngameMenu(false);
  SC::scrollManger->SetCurrentSelectedCategory(task.catToBuyOrderLearn);
  SC::scrollManger->RefreshElementScroll();
  ScrollTo(task, SC::menuManager->elementScroll);
  ShowShop();
  SC::menuManager->OpenElementScroll(true);
}

bool QuestManager::SelectStoreOf(const SubQuest& task) {
  const ClothesOrderPtr kind = GlobalVariables::FindOrder(task.catToBuyOrderLearn, task.idToBuyOrderLearn);
  // idOfStore serves as an index into listOfStores, so 4 stores allow 0 to 3. On failure the
  // former store stays selected.
  if (!kind || kind->idOfStore < 0 || kind->idOfStore >= std::ssize(GlobalVariables::listOfStores)) return false;
  SC::scrollManger->SetCurrentSelectedStoreForOrder(GlobalVariables::listOfStores[kind->idOfStore]->nameOfStore);
  return true;
}

void QuestManager::ShowOrdersScroll(const SubQuest& task) {
  if (!SelectStoreOf(task)) return;
  // The refresh comes after the store is selected and before the scroll, so that the list is up to
  // date when the item is looked for in it.
  SC::scrollManger->RefreshOrdersScroll();
  ScrollTo(task, SC::menuManager->ordersScroll);
  ShowShop();
  SC::menuManager->OpenOrdersScroll(true);
  SC::menuManager->ShowAllButtonsInIngameMenu(false);
}

// Serves Try tasks too, through ClickedOnTrySubQuest.
void QuestManager::ShowLearnScroll(const SubQuest& task) {
  if (!SelectStoreOf(task)) return;
  SC::humanManager->editHuman = true;
  SC::scrollManger->FocusScrollElementChangeClothes(task.idToBuyOrderLearn);
  SC::menuManager->ShowMenu(SC::menuManager->changeClothes);
  SC::menuManager->ShowAllButtonsInIngameMenu(false);
}

void QuestManager::ClickedOnSellSubQuest(const SubQuest& task) {
  const auto isIt = [&](const ClothesOrderPtr& order) { return task.IsAbout(order->category, order->XML_ID); };
  // Without such a piece in storage there is nothing to sell yet, so the player is taken to order
  // it.
  if (std::ranges::none_of(SC::storageManager->listOfOrderedClothesInStorage, isIt)) {
    ShowOrdersScroll(task);
    return;
  }

  SC::scrollManger->RefreshOrderedClothesScroll();
  ScrollTo(task, SC::menuManager->orderedClothesScroll);
  ShowShop();
  SC::menuManager->OpenOrderedClothesScroll(true);
}

}  // namespace sorvane
