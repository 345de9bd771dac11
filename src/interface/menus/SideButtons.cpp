/*
 * Shows and hides the shop's side buttons through one animator. After the tutorial the bool "Open"
 * stands for all of them; during it the four single bools tell which have been revealed, and a
 * snapshot of the animator carries them over a hiding.
 */
#include "core/SC.h"
#include "engine/animation/Animator.h"
#include "interface/ShopState.h"
#include "interface/camera/CameraManager.h"
#include "interface/menus/MenuManager.h"
#include "simulation/people/HumanManager.h"
#include "simulation/quests/QuestManager.h"

namespace sorvane {
namespace {

constexpr std::array<std::string_view, 4> singleButtons = {"Category", "Design", "Order", "Quest"};

void SetActive(const Ref<Node>& button, bool active) {
  if (button) button->SetActive(active);
}

}  // namespace

void MenuManager::ShowAllButtonsInIngameMenu(bool show) {
  if (!sideBtnsAnimator) return;

  if (!ShopState::TutorialFinished()) KeepTutorialButtons(show);
  // Has to follow KeepTutorialButtons: the snapshot written back there holds "Open" too, and this
  // line has the last word on it.
  sideBtnsAnimator->SetBool("Open", show && ShopState::TutorialFinished());
  // The authoring scene is tested first, so questManager isn't touched there.
  if (show && !ShopState::InAuthoringScene() &&
      std::ranges::any_of(SC::questManager->listOfActiveQuests, &Quest::finished)) {
    questFinishedAnim->SetBool("Start", true);
  }
}

void MenuManager::KeepTutorialButtons(bool show) {
  if (show) {
    if (animatorStateSideButtons) animatorStateSideButtons->SetCurrentStateBackWithoutTime();
    return;
  }
  // Hiding twice must not forget what the first hiding put away.
  const auto revealed = [&](std::string_view button) { return sideBtnsAnimator->GetBool(button); };
  // With "Category" revealed, for example, the first hiding stores it and clears the four bools; a
  // second finds none set and keeps that snapshot, so the next showing brings "Category" back.
  if (std::ranges::any_of(singleButtons, revealed)) animatorStateSideButtons.emplace(sideBtnsAnimator);
  for (const std::string_view button : singleButtons) sideBtnsAnimator->SetBool(button, false);
}

void MenuManager::ShowSideButton(std::string_view parameter, bool show) {
  // An older snapshot would write the former bools back over this change at the next showing.
  animatorStateSideButtons.reset();
  sideBtnsAnimator->SetBool(parameter, show);
  sideBtnsAnimator->SetBool("Open", false);
}

void MenuManager::ClickedOnCategoryBtn() {
  const bool offered = sideBtnsAnimator->GetBool("Open") || sideBtnsAnimator->GetBool("Category");
  if (SC::humanManager->isProgressing || !offered) return;

  SC::cameraManager->LookFromTop(true);
  OpenElementCategoryScroll(true);
  // The list takes the buttons' place until LeaveScroll brings them back and ends the view from
  // the top.
  ShowAllButtonsInIngameMenu(false);
}

void MenuManager::ShowUpperFloor(bool upper) {
  for (const Ref<Node>& button : {storageBtn, tryClothesBtn, questsBtn, insertElementBtn}) SetActive(button, !upper);
}

void MenuManager::ShowTestBtns(bool show) {
  for (const Ref<Node>& button : testBtns) SetActive(button, show);
}

void MenuManager::ShowEditElementBtns(bool show) {
  editElementBtns->Get<Animator>()->SetBool("Open", show);
  ShowEditElementRotateBtn(show);
}

void MenuManager::ShowEditElementRotateBtn(bool show) { SetActive(editElementRotateBtn, show); }

void MenuManager::ShowEditElementDeleteBtn(bool show) { SetActive(editElementDeleteBtn, show); }

void MenuManager::ShowEditElementColorAllBtn(bool show) { SetActive(editElementColorAllBtn, show); }

}  // namespace sorvane
