/*
 * Holds the ways in which tutorial steps end. A step ends when its Finish method is called, or
 * when EndStepIfDone, run each frame while a step is open, sees in the shop's state that its work
 * is done. Most Finish methods check that their own step is open, tidy up the menus it used and
 * call EndStep, which closes the panel and enters the next state after a pause. The welcome and
 * SkipWaiting go to Enter directly.
 */
#include <fmt/format.h>

#include "core/SC.h"
#include "engine/base/Log.h"
#include "interface/camera/CameraManager.h"
#include "interface/menus/MenuManager.h"
#include "simulation/customers/CustomersManager.h"
#include "simulation/people/HumanManager.h"
#include "simulation/quests/QuestManager.h"
#include "simulation/racks/RackManager.h"
#include "simulation/storage/StorageManager.h"
#include "simulation/tutorial/TutorialManager.h"
#include "world/HouseManager.h"
#include "world/editor/EditElementManager.h"
#include "world/elements/ElementObject.h"

namespace sorvane {
namespace {

constexpr float welcomeSeconds = 5;
constexpr float pauseAfterWelcome = 1;
constexpr float pauseBetweenSteps = 2;

bool RackStands() {
  return std::ranges::any_of(SC::customersManger->listOfElementsForCustomers, &ElementObject::rackForDresses);
}

bool DesignLearned() {
  return std::ranges::any_of(SC::storageManager->listOfLearningClothesInStorage, &ClothesOrder::learned);
}

// The quest step is over when this turns false, that is, when no active quest is finished any
// more.
bool RewardWaits() { return std::ranges::any_of(SC::questManager->listOfActiveQuests, &Quest::finished); }

// An order in her hands counts as arrived as well, whatever the storage list holds.
bool OrderArrived() {
  return SC::humanManager->CarriedOrder() ||
         std::ranges::any_of(SC::storageManager->listOfOrderedClothesInStorage, &ClothesOrder::arrived);
}

bool ClothesHang() {
  return std::ranges::any_of(SC::storageManager->listOfRacks,
                             [](const ElementPtr& rack) { return rack->refToRackManager->countOfClothes > 0; });
}

/// What hung on the rack may have been sold while the game was closed.
bool NothingToHang() {
  return SC::storageManager->listOfOrderedClothesInStorage.empty() && !SC::humanManager->CarriedOrder();
}

}  // namespace

/// A step's event may have come before the step did, or while the game was closed.
void TutorialManager::EndStepIfDone() {
  // At most one of these lines acts in a pass: ending a step leaves currentState as it is until
  // the pause is over.
  if (IsAt(TutorialState::SetRack) && RackStands()) FinishSetRack();
  if (IsAt(TutorialState::DesignCloth) && DesignLearned()) FinishDesignClothes();
  if (IsAt(TutorialState::FinishQuest) && !RewardWaits()) FinishQuest();
  if (IsAt(TutorialState::OrderClothes) && (OrderArrived() || ClothesHang())) FinishOrderClothes();
  if (IsAt(TutorialState::SetOnRack) && (ClothesHang() || NothingToHang())) FinishSetOnRack();
  // Without a register there is nothing to collect from, and EnterCollectMoney has opened no
  // panel, so the step would otherwise never end.
  if (IsAt(TutorialState::CollectMoney) && SC::storageManager->listOfCashRegisters.empty()) FinishCollcetMoney();
}

void TutorialManager::EndStep(const Ref<Menu>& panel) {
  // Cleared first, so that OnFrame neither checks this step again nor brings back the hand during
  // the pause.
  stepOpen = false;
  HideHand();
  SC::menuManager->CloseMenu(panel);
  // The next state is the next number, so the enumerators must stand in the order of the steps.
  // The routine is kept so that Enter can stop it if something else moves the tutorial on sooner.
  pendingChange = StartRoutine(ChangeToStateAfter(static_cast<TutorialState>(static_cast<int>(currentState) + 1)));
}

Routine TutorialManager::ChangeToStateAfter(TutorialState state) {
  co_await Seconds{pauseBetweenSteps};
  Enter(state);
}

// Left alone, the welcome shows for 5 seconds and Move begins 1 second later, 6 in all.
Routine TutorialManager::FinishWellcomeTut() {
  SC::menuManager->ShowMenuOnTop(wellcomeMenu);
  co_await Seconds{welcomeSeconds};
  SC::menuManager->CloseMenu(wellcomeMenu);
  co_await Seconds{pauseAfterWelcome};
  Enter(TutorialState::Move);
}

void TutorialManager::FinishWellcomeTutWithClick() {
  if (!IsOpenStep(TutorialState::Wellcome)) return;
  SC::menuManager->CloseMenu(wellcomeMenu);
  // Enter stops the welcome routine, which would otherwise go on to close the menu and enter Move
  // by itself.
  Enter(TutorialState::Move);
}

void TutorialManager::CheckFinishMoveTut(float deltaPos) {
  if (!IsOpenStep(TutorialState::Move)) return;
  Log::Info(fmt::format("CheckFinishMoveTut {}", deltaMove));
  deltaMove += deltaPos;
  // Movement adds up over calls and must exceed the limit: with endDeltaMove at 10, moves of 4, 4
  // and 2 are not yet enough. Rotation and zoom work alike.
  if (deltaMove > endDeltaMove) FinishMoveTut();
}

void TutorialManager::CheckFinishRotateTut(float deltaRot) {
  if (!IsOpenStep(TutorialState::Rotate)) return;
  deltaRotate += deltaRot;
  if (deltaRotate > endDeltaRotate) FinishRotate();
}

void TutorialManager::CheckFinishZoomTut(float deltaZo) {
  if (!IsOpenStep(TutorialState::Zoom)) return;
  deltaZoom += deltaZo;
  if (deltaZoom > endDeltaZoom) FinishZoom();
}

void TutorialManager::FinishMoveTut() {
  if (IsOpenStep(TutorialState::Move)) EndStep(moveMenu);
}

void TutorialManager::FinishRotate() {
  if (IsOpenStep(TutorialState::Rotate)) EndStep(rotateMenu);
}

void TutorialManager::FinishZoom() {
  if (IsOpenStep(TutorialState::Zoom)) EndStep(zoomMenu);
}

void TutorialManager::FinishSetRack() {
  if (!IsOpenStep(TutorialState::SetRack)) return;
  // She may have begun to place a second rack.
  if (SC::houseManager->editElement) SC::editElementManager->CancelEditing();
  SC::cameraManager->LeaveTopView();
  SC::menuManager->OpenElementScroll(false);
  SC::menuManager->ShowElCategoryBtnInIngameMenu(false);
  EndStep(setRackMenu);
}

void TutorialManager::FinishDesignClothes() {
  if (!IsOpenStep(TutorialState::DesignCloth)) return;
  // Hides the button that Introduce revealed for this step; the quest and order steps do the same
  // with theirs.
  SC::menuManager->ShowDesignClothesInIngameMenu(false);
  SC::menuManager->CloseMenu(SC::menuManager->changeClothes);
  EndStep(designClothesMenu);
}

void TutorialManager::FinishQuest() {
  if (!IsOpenStep(TutorialState::FinishQuest)) return;
  SC::menuManager->ShowQuestBtnInIngameMenu(false);
  SC::menuManager->CloseMenu(SC::menuManager->questMenu);
  EndStep(questMenu);
}

void TutorialManager::FinishOrderClothes() {
  if (!IsOpenStep(TutorialState::OrderClothes)) return;
  SC::menuManager->ShowOrderBtnInIngameMenu(false);
  SC::menuManager->OpenOrderedClothesScroll(false);
  EndStep(orderClothesMenu);
}

void TutorialManager::FinishSetOnRack() {
  if (!IsOpenStep(TutorialState::SetOnRack)) return;
  SC::menuManager->ShowOrderBtnInIngameMenu(false);
  EndStep(setOnRackMenu);
}

void TutorialManager::FinishCollcetMoney() {
  if (!IsOpenStep(TutorialState::CollectMoney)) return;
  SC::menuManager->ShowOrderBtnInIngameMenu(false);
  EndStep(collectMoneyMenu);
}

void TutorialManager::FinishTutorial() {
  // Called 4 seconds after the message opens. EndStep adds its pause of 2, so Finished comes after
  // about 6.
  if (IsOpenStep(TutorialState::ShowEndMessage)) EndStep(finishedMessageMenu);
}

void TutorialManager::SkipWaiting() {
  // Asks only for the state, not for an open step, so it also cuts short the pause after the
  // message has closed. The delayed FinishTutorial then finds the state changed.
  if (!IsAt(TutorialState::ShowEndMessage)) return;
  SC::menuManager->CloseMenu(finishedMessageMenu);
  Enter(TutorialState::Finished);
}

}  // namespace sorvane
