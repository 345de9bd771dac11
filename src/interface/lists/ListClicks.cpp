/*
 * Answers taps on list items and passes the player's choice on to the managers that act on it.
 * Elements, materials and clothes go through a level check, and the choice waits in a
 * `currentSelected` field while a pop-up asks or the house takes over. The storage list adds two
 * notes, a slot and an empty rack, which are each used up by one order or one tap on arrived
 * clothes.
 */
#include "core/CategoryNames.h"
#include "core/GlobalVariables.h"
#include "core/Lists.h"
#include "core/SC.h"
#include "interface/ShopState.h"
#include "interface/camera/CameraManager.h"
#include "interface/lists/ScrollManger.h"
#include "interface/lists/Thumbnails.h"
#include "interface/menus/MenuManager.h"
#include "interface/popups/PopUpManager.h"
#include "simulation/people/HumanManager.h"
#include "simulation/storage/StorageManager.h"
#include "world/HouseManager.h"
#include "world/MaterialManager.h"
#include "world/building/House.h"
#include "world/editor/EditElementManager.h"
#include "world/elements/ElementObject.h"

namespace sorvane {
namespace {

/// Tells the player, when her level is too low.
bool Locked(int level, int question) {
  // Reaching the level is enough: for an item of level 5, a player at 5 passes and one at 4 gets
  // the pop-up. Callers need only return.
  if (ShopState::PlayerLevel() >= level) return false;
  SC::popUpManager->ShowPopWithQuestion(question, std::to_string(level), false, true);
  return true;
}

/// Offers the rest of a wait for the same share of its price. Its last second is not for sale.
void OfferSkip(int question, Moment start, int totalSeconds, int fullPrice, const std::string& picture) {
  const double remaining = totalSeconds - std::chrono::duration<double>(Clock::Now() - start).count();
  // Keeps the last argument below above zero, and the division away from a total of zero.
  if (remaining <= 1 || totalSeconds <= 0 || !ShopState::TutorialFinished()) return;

  // With 30 of 120 seconds left and a full price of 200, the rest costs 50.
  const int price = RoundToInt(remaining * fullPrice / totalSeconds);
  SC::popUpManager->ShowPopupSkipWaiting(question, price, true, false, picture, true,
                                         static_cast<float>(remaining - 1));
}

}  // namespace

void ScrollManger::ClickedOnHouseObject(const ElementPtr& el) {
  if (!Locked(el->unlockAfterLvl, Question::levelToBuy)) {
    SetCurrentSelectedHouseElement(el);
    SC::houseManager->ShowGrid(true);
  }
  // Runs for a locked element too.
  SC::menuManager->ShowEditElementColorAllBtn(false);
}

void ScrollManger::SetCurrentSelectedHouseElement(const ElementPtr& el) {
  currentSelectedHouseElement = el;
  // Null drops the choice without starting to place anything.
  if (el) SC::houseManager->StartPlacing(el);
}

// Answers the house's own list by reference, so a change to it changes what the house owns.
// Whatever is not in the floors category counts as wall material. The house has to exist.
std::vector<int>& ScrollManger::OwnedLike(const HouseMaterial& material) {
  House& house = *GlobalVariables::house;
  return material.category == CategoryNames::floors ? house.unlockedFloorMaterials : house.unlockedWallMaterials;
}

void ScrollManger::ClickedOnHouseMaterial(const HouseMaterialPtr& mat) {
  currentSelectedHouseMaterial = mat;
  if (Locked(mat->unlockAfterLvl, Question::levelToBuy)) return;

  // An owned material is applied at once. For any other, the choice waits in
  // `currentSelectedHouseMaterial` while the pop-up asks about the price.
  if (Holds(OwnedLike(*mat), mat->XML_ID)) {
    ApplySelectedMaterial(false);
  } else {
    SC::popUpManager->ShowPopupBuyMaterial(Question::buyMaterial, mat->price, true, true, Thumbnails::Of(*mat), true,
                                           false);
  }
}

// Needs a selected material. A floor goes on to the search for a cell, with the grid shown; a wall
// material changes the main room first and asks the player afterwards.
void ScrollManger::ApplySelectedMaterial(bool findImidiate) {
  SC::houseManager->editMaterial = true;
  if (currentSelectedHouseMaterial->category == CategoryNames::floors) {
    SC::editElementManager->FindFloorCell(findImidiate);
    SC::houseManager->ShowGrid(true);
    SC::menuManager->ShowEditElementColorAllBtn(true);
    SC::menuManager->ShowAllButtonsInIngameMenu(false);
    return;
  }
  SC::menuManager->OpenElementScroll(false);
  GlobalVariables::house->currentSelectedRoom = GlobalVariables::house->mainRoom;
  SC::materialManager->ChangeRoomMaterial();
  SC::popUpManager->ShowMatPopWithQuestion(Question::changeMaterial, "", true, true, "");
}

void ScrollManger::SetCurrentSelectedClothesOrder(const ClothesOrder& order) {
  currentSelectedClothesOrder = order.Copy();
}

void ScrollManger::SetCurrentStorageShelf(const std::shared_ptr<StorageShelf>& shelf, int slotId) {
  currentSelectedStorageShelf = shelf;
  currentSlotId = slotId;
}

void ScrollManger::ClickedOnOrder(const ClothesOrderPtr& order) {
  if (Locked(order->level, Question::levelToOrder)) return;

  SetCurrentSelectedClothesOrder(*order);
  const std::string picture = Thumbnails::Of(*order);
  // `learned` is tested before `learning`, so an order with both marks is tried on or ordered and
  // never offered as a wait to skip.
  if (order->learned && ShopState::DressingUp()) {
    SC::popUpManager->ShowPopWithQuestionAndTexture(Question::tryClothes, order->nameOfOrder, true, true, picture);
  } else if (order->learned) {
    // Passes the selected order and not the one tapped on, because OfferOrder writes a slot into
    // it.
    OfferOrder(*currentSelectedClothesOrder);
  } else if (order->learning) {
    OfferSkip(Question::skipDesign, order->startLearning, order->timeForLearning, order->learningPrice, picture);
  } else {
    SC::popUpManager->ShowPopWithQuestionAndTexture(Question::startDesign, "", true, true, picture);
  }
}

void ScrollManger::OfferOrder(ClothesOrder& order) {
  if (SC::storageManager->GetNumberOfFreeSlots() <= 0) {
    SC::popUpManager->ShowPopWithMessage(Message::noFreeSlots);
    return;
  }
  // The exchange uses the chosen slot up, so the next order does not inherit it. A full storage
  // returns earlier and leaves the slot chosen. A negative value becomes 0.
  order.slotId = SC::storageManager->LowestFreeSlot(std::max(std::exchange(currentSlotId, noSlot), 0));
  SC::popUpManager->ShowPopupBuyMaterial(Question::orderClothes, order.buyPrice, true, true, Thumbnails::Of(order),
                                         true, false);
}

void ScrollManger::ClickedOnOrderedClothes(const ClothesOrderPtr& order) {
  if (!order->arrived) {
    SetCurrentSelectedClothesOrder(*order);
    OfferSkip(Question::skipDelivery, order->orderedTime, order->numOfSecToFinishOrder, order->buyPrice, "");
    return;
  }

  // Takes the rack and forgets it in one step, so it serves a single order.
  const ElementPtr rack = std::exchange(clickedOnEmptyRack, nullptr);
  // An element whose `refToModel` is empty counts as no rack, and the player picks one by the
  // arrows instead.
  const bool rackPicked = rack && rack->refToModel;
  if (rackPicked) {
    SC::storageManager->storageGirl->SetOrderEndElement(order, rack);
  } else {
    SC::storageManager->SetClothesOrderForSettingOnRack(order);
  }
  SC::menuManager->OpenOrderedClothesScroll(false);
  if (!rackPicked) SC::menuManager->ShowArrowsOnRacks(true);
}

void ScrollManger::ClickedOnEmptyRack(const Ref<Node>& rootOfRack) {
  if (SC::cameraManager->lookFromTop) return;

  // The sign stands right under the arrow, so a player who has chosen her order means the rack.
  if (SC::storageManager->GetClothOrderForSettingOnRack()) {
    SC::storageManager->ChooseRack(StorageManager::FindElementObj(rootOfRack));
    return;
  }
  OpenStorage();
  // Has to follow OpenStorage, which clears this field.
  clickedOnEmptyRack = ElementObject::ReturnElement(rootOfRack);
}

void ScrollManger::OpenStorage() {
  // Forgets a rack tapped earlier, so that clothes chosen from here do not go to it.
  clickedOnEmptyRack = nullptr;
  RefreshOrderedClothesScroll();
  SC::menuManager->OpenOrderedClothesScroll(true);
}

void ScrollManger::OpenStores() {
  RefreshOrdersCategoryScroll();
  SC::menuManager->OpenOrdersCategoryScroll(true);
}

}  // namespace sorvane
