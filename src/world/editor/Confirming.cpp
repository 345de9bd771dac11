// Ending an edit: paying for an element, or putting it back.

#include <fmt/format.h>

#include "core/GlobalVariables.h"
#include "core/SC.h"
#include "engine/base/Log.h"
#include "interface/camera/CameraManager.h"
#include "interface/lists/ScrollManger.h"
#include "interface/menus/MenuManager.h"
#include "simulation/customers/CustomersManager.h"
#include "simulation/economy/ExperienceManager.h"
#include "simulation/economy/Flights.h"
#include "simulation/economy/MoneyManager.h"
#include "simulation/people/HumanManager.h"
#include "simulation/quests/QuestManager.h"
#include "simulation/storage/StorageManager.h"
#include "simulation/tutorial/TutorialManager.h"
#include "world/HouseManager.h"
#include "world/MaterialManager.h"
#include "world/building/House.h"
#include "world/editor/EditElementManager.h"
#include "world/elements/ElementProgressBarManager.h"

namespace sorvane {
namespace {

using GlobalVariables::house;

const char* TrueOrFalse(bool flag) { return flag ? "True" : "False"; }

}  // namespace

void EditElementManager::OkBtnPressed() {
  // Read first, because the selection is cleared below and SetHouseElement may remove the element.
  const bool rack = house->currentSelectedElement && house->currentSelectedElement->rackForDresses;
  if (SC::houseManager->editMaterial) {
    SetFloorCellMaterial();
  } else if (!SetHouseElement()) {
    // Only a failed payment gets here. The edit stays open with the element still selected, but it
    // no longer counts as coming from a quest.
    SC::questManager->settingElementFromQuest = false;
    return;
  }
  SC::houseManager->UpdateRotationPosition();
  house->currentSelectedElement = nullptr;
  Log::Info(fmt::format("SC.questManager.settingElementFromQuest {}",
                        TrueOrFalse(SC::questManager->settingElementFromQuest)));
  Log::Info(fmt::format("SC.humanManager.editElement  {}", TrueOrFalse(SC::humanManager->editElement)));
  EndEditing();

  if (rack && SC::tutorialManager->IsAt(TutorialState::SetRack)) {
    SC::menuManager->OpenElementCategoryScroll(false);
    SC::menuManager->OpenElementScroll(false);
    SC::cameraManager->LeaveTopView();
  }
}

bool EditElementManager::SetHouseElement() {
  const ElementPtr element = house->currentSelectedElement;
  if (!element) return true;
  if (!Settle(*element)) {
    // An unpaid element that never had a valid place is dropped free of charge, and true lets the
    // edit end as usual.
    RemoveHouseElement();
    return true;
  }
  // A purchased element that was merely moved is not charged again.
  if (!element->purchased && !PayFor(element)) return false;
  element->ShowMarker(false);
  return true;
}

bool EditElementManager::Settle(ElementObject& element) {
  // A turn still under way must end first, since AfterTurn decides the flag tested next.
  FinishTurn();
  if (!element.correctPostionOrRotation) {
    // A correctPosition at the zero point stands for a place never committed. An unpaid, misplaced
    // element with (0, 0, 0) gives false; with (1, 0, 2) it goes back there. A purchased one goes
    // back in either case.
    const bool neverStoodValidly = !element.purchased && SamePoint(element.correctPosition, {});
    if (neverStoodValidly) return false;
    ReturnToCommittedPlace(element);
  }
  element.Commit();
  element.UpdateInspector();
  return true;
}

void EditElementManager::ReturnToCommittedPlace(ElementObject& element) {
  element.SetCurrentPosition(element.correctPosition);
  element.SetCurrentRotation(element.correctRotation);
  element.TurnModel();
  if (element.isHouseElement) {
    element.onStickyWallCells = element.onCorrectStickyWallCells;
  } else {
    element.OccupyWallCells(element.onCorrectStickyWallCells);
  }
  // Set by hand, as the committed place is taken as valid without another test.
  element.correctPostionOrRotation = true;
  element.DisablePositionForHumans();
  SC::materialManager->GlowElementToRed(false, element);
  LookAt(element);
}

bool EditElementManager::PayFor(const ElementPtr& element) {
  // The coins come first: on refusal nothing about the element has changed, and the caller keeps
  // it selected.
  if (!MoneyManager::Instance()->ReduceMoney(element->price, "", "")) {
    SC::menuManager->ShowMenuOnTop(SC::menuManager->transferMoneyMenu);
    return false;
  }
  // Stamped before StartBuild, whose UpdateCreation measures the build time from it.
  element->createdAt = Clock::Now();
  StartBuild(element, false);
  if (element->storageShelf) SC::storageManager->AddStorageShelf(element);

  ExperienceManager::Instance()->AddExperience(element->exp, element->category, std::to_string(element->XML_ID));
  Flights::Experience(element->refToModel, element->exp);
  SC::questManager->FinishBuySubQuest(element->category, element->XML_ID);
  SC::scrollManger->RefreshQuests();
  return true;
}

void EditElementManager::StartBuild(const ElementPtr& element, bool fromLoad) {
  element->purchased = true;
  element->onFloor = house->ReturnCurrentFloor()->currentLevel;
  // An element with a progress bar is timed; one without is finished at once and goes straight to
  // the customers' lists.
  if (const auto bar = ElementProgressBarManager::Of(*element)) {
    bar->SetCurrentElement(*element, fromLoad);
    UpdateCreation(element);
  } else {
    element->finishCreation = true;
    SC::customersManger->SetElementToListsForCustomers(element);
  }
}

void EditElementManager::UpdateCreation(const ElementPtr& currentElement) {
  // With 60 seconds to build, an element created 45 seconds ago waits 15 more, and one created 90
  // seconds ago loses its bar at once. So a loaded build goes on from its old createdAt.
  const double elapsed = Clock::MillisecondsSince(currentElement->createdAt) / 1000.0;
  if (elapsed <= currentElement->numOfSecForCreation) {
    StartRoutine(ShowMessageOnAlert(static_cast<float>(currentElement->numOfSecForCreation - elapsed), currentElement));
  } else if (const auto bar = ElementProgressBarManager::Of(*currentElement)) {
    bar->Destroy();
  }
}

// The pointer is taken by value so that the suspended routine keeps the element alive.
Routine EditElementManager::ShowMessageOnAlert(float sec, ElementPtr currentElement) {
  co_await Seconds{sec};
  // The model may have gone during the wait, so it is checked only now, and the bar is looked up
  // afresh.
  if (!currentElement->refToModel) co_return;
  Log::Info("COMMENT " + currentElement->refToModel->name);
  if (const auto bar = ElementProgressBarManager::Of(*currentElement)) bar->Destroy();
}

void EditElementManager::DropSelection() {
  RemoveCurrentFloorCellMaterial();
  const ElementPtr element = house->currentSelectedElement;
  if (!element) return;
  if (element->purchased) {
    // The result can be ignored: Settle refuses only unpurchased elements.
    Settle(*element);
    element->ShowMarker(false);
    house->currentSelectedElement = nullptr;
  } else {
    RemoveHouseElement();
  }
}

void EditElementManager::CancelEditing() {
  DropSelection();
  EndEditing();
}

void EditElementManager::EndEditing() {
  MenuManager& menus = *SC::menuManager;
  house->FocusCurrentCellOnGrid(-1, -1);
  house->ResetCurrentGridFloor();
  SC::houseManager->ShowGrid(false);
  SC::houseManager->EditElement(false);
  menus.ShowEditElementBtns(false);

  // Both flags are read and cleared in separate statements. Inside one || the second would stay
  // set whenever the first was true, and would mark the next edit too.
  const bool fromQuest = std::exchange(SC::questManager->settingElementFromQuest, false);
  const bool fromLongPress = std::exchange(SC::humanManager->editElement, false);
  if (fromQuest || fromLongPress) {
    SC::materialManager->TintBackMaterials();
    menus.ShowAllButtonsInIngameMenu(true);
    SC::cameraManager->LeaveTopView();
  } else {
    menus.ShowPreviousScroll();
  }
}

}  // namespace sorvane
