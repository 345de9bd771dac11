/*
 * Runs the tutorial as a line of states that only moves forward and is stored at each step. Enter
 * sets the state and StartNextTutorial saves it, opens the step and shows its panel, hand and
 * button. From then on OnFrame checks whether the step is done, guides the hand and saves after
 * trades. Steps end through EndStep, whose delayed routine comes back to Enter. In the state
 * Finished, OnFrame does nothing and the controls held back until then are shown.
 */
#include "simulation/tutorial/TutorialManager.h"

#include "core/GlobalVariables.h"
#include "core/SC.h"
#include "core/SaveManager.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Settings.h"
#include "interface/camera/CameraManager.h"
#include "interface/menus/MenuManager.h"
#include "simulation/economy/MoneyManager.h"
#include "simulation/people/HumanManager.h"
#include "simulation/racks/RackManager.h"
#include "simulation/storage/StorageManager.h"
#include "world/building/Floor.h"
#include "world/building/House.h"
#include "world/building/Room.h"

namespace sorvane {
namespace {

constexpr std::string_view stateKey = "tutorial";
constexpr float closingMessageSeconds = 4;

}  // namespace

void TutorialManager::OnCreate() {
  // A missing or unreadable entry starts the tutorial from the welcome.
  currentState = ParseTutorialState(Settings::GetString(stateKey)).value_or(TutorialState::Wellcome);
  HideHand();
  ShowGuardedControls(IsFinished());
  if (IsFinished()) wellcomeMenu->node->Parent()->Destroy();
}

/// Coins are stored at once, so what they bought must be too: else each kill would leave her poorer, until she is
/// stranded.
void TutorialManager::OnStart() { MoneyManager::Instance()->moneyValueChanged.Add(this, &TutorialManager::NoteTrade); }

void TutorialManager::OnFrame() {
  if (IsFinished()) return;
  // The flag is read and cleared in one go, so several trades between two frames cost one save.
  if (std::exchange(traded, false)) SC::saveManager->SaveAll();
  if (stepOpen) EndStepIfDone();
  // stepOpen is asked again because the line above may have ended the step, and guiding would
  // bring back the hand that EndStep has just hidden.
  if (stepOpen) GuideHand();
  MoveHand();
  HideGesturesWhilePressed();
}

void TutorialManager::ShowGuardedControls(bool show) const {
  for (const Ref<Node>& control : backBtnsToDisable) control->SetActive(show);
}

/// The shop goes first: after a kill between the two, the earlier step finds its work done and ends by itself.
void TutorialManager::Store() const {
  SC::saveManager->SaveAll();
  Settings::SetString(stateKey, NameOf(currentState));
  Settings::SaveNow();
}

void TutorialManager::Enter(TutorialState state) {
  // A late timer or a second click can't throw the tutorial back or restart a step. The current
  // state is refused too, so resuming a stored step has to go through StartNextTutorial.
  if (state <= currentState) return;
  // Drops a change still waiting, such as the welcome timer after a click.
  pendingChange.Stop();
  currentState = state;
  StartNextTutorial();
}

void TutorialManager::StartNextTutorial() {
  Store();
  stepOpen = true;

  MenuManager& menus = *SC::menuManager;
  switch (currentState) {
    case TutorialState::Wellcome:
      pendingChange = StartRoutine(FinishWellcomeTut());
      break;
    case TutorialState::Move:
      return menus.ShowMenuOnTop(moveMenu);
    case TutorialState::Rotate:
      return menus.ShowMenuOnTop(rotateMenu);
    case TutorialState::Zoom:
      return menus.ShowMenuOnTop(zoomMenu);
    case TutorialState::SetRack:
      return Introduce(menus.insertElementBtn, handFromAbove, &MenuManager::ShowElCategoryBtnInIngameMenu, setRackMenu);
    case TutorialState::DesignCloth:
      return Introduce(menus.tryClothesBtn, handUpright, &MenuManager::ShowDesignClothesInIngameMenu,
                       designClothesMenu);
    case TutorialState::FinishQuest:
      return Introduce(menus.questsBtn, handUpright, &MenuManager::ShowQuestBtnInIngameMenu, questMenu);
    case TutorialState::OrderClothes:
      return Introduce(menus.storageBtn, handFromAbove, &MenuManager::ShowOrderBtnInIngameMenu, orderClothesMenu);
    case TutorialState::SetOnRack:
      return Introduce(menus.storageBtn, handFromAbove, &MenuManager::ShowOrderBtnInIngameMenu, setOnRackMenu);
    case TutorialState::CollectMoney:
      return EnterCollectMoney();
    case TutorialState::ShowEndMessage:
      menus.ShowMenuOnTop(finishedMessageMenu);
      CallAfter(closingMessageSeconds, [self = Ref<TutorialManager>(this)] { self->FinishTutorial(); });
      break;
    case TutorialState::Finished:
      return EnterFinished();
  }
}

// Common opening of the steps that begin at a side button. The caller passes the MenuManager
// method that shows the button; the step's Finish method calls the same one with false.
void TutorialManager::Introduce(const Ref<Node>& sideButton, const Vec3& handRotation,
                                void (MenuManager::*reveal)(bool), const Ref<Menu>& panel) {
  MenuManager& menus = *SC::menuManager;
  SetTutHandTo(sideButton, handRotation);
  menus.ShowMenu(menus.onTopMenu);
  (menus.*reveal)(true);
  // Shown after onTopMenu, so that the panel lies above it.
  menus.ShowMenuOnTop(panel);
}

void TutorialManager::EnterCollectMoney() {
  const std::vector<ElementPtr>& registers = SC::storageManager->listOfCashRegisters;
  SC::menuManager->ShowMenu(SC::menuManager->onTopMenu);
  // Needed before front() below, which an empty list doesn't allow. The step stays open without a
  // panel, and EndStepIfDone closes it in the next frame.
  if (registers.empty()) return;

  SC::cameraManager->LerpCameraHolderTo();
  SetTutHandTo(registers.front()->refToModel->Find("Money"), handUpright);
  for (const ElementPtr& cash : registers) {
    const Ref<Node> sign = cash->refToModel->Find("Money");
    // A model may lack the sign, so it is checked before use.
    if (sign && cash->amountOfCash >= 0) sign->Get<Animator>()->SetBool("Show", true);
  }
  SC::menuManager->ShowMenuOnTop(collectMoneyMenu);
}

void TutorialManager::EnterFinished() {
  // StartNextTutorial has just set this, but the last state has no panel to close and no step
  // after it.
  stepOpen = false;
  HideHand();
  SC::menuManager->ShowMenu(SC::menuManager->onTopMenu);
  SC::menuManager->sideBtnsAnimator->SetBool("Open", true);
  for (const ElementPtr& rack : SC::storageManager->listOfRacks) {
    rack->ShowRackPanel();
    if (rack->refToRackManager) rack->refToRackManager->OfferSellAll();
  }
  SC::humanManager->ShowBtn(true);

  const std::vector<RoomPtr>& rooms = GlobalVariables::house->ReturnCurrentFloor()->listOfRooms;
  // Index 1 is the second room on the current floor. The size is checked first, as a floor may
  // have a single room, and a room already unlocked gets no offer.
  if (rooms.size() > 1 && !rooms[1]->unlocked) rooms[1]->ShowUpgradeRoomPanels(true);
  // Gives back the controls that OnCreate hid for the length of the tutorial.
  ShowGuardedControls(true);
}

}  // namespace sorvane
