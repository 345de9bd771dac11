/*
 * Decides which menu is current and what the back key closes. ShowMenu replaces currentMenu, while
 * ShowMenuOnTop moves the pointer and leaves the earlier menu open. The back key works from an
 * open scroll panel to the pop-ups, the menus and the building editor, one thing per press, before
 * it asks to exit. Leaving a menu may also bring the side buttons back.
 */
#include "interface/menus/MenuManager.h"

#include "core/CatalogueEditor.h"
#include "core/Input.h"
#include "core/SC.h"
#include "core/SaveManager.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Host.h"
#include "interface/ShopState.h"
#include "interface/lists/ScrollManger.h"
#include "interface/menus/AnimationsManager.h"
#include "interface/popups/PopUpManager.h"
#include "simulation/quests/QuestManager.h"
#include "world/HouseManager.h"
#include "world/editor/EditElementManager.h"

namespace sorvane {
namespace {

bool Shown(const Ref<Menu>& menu) { return menu && menu->Shown(); }

/// In the catalogue's authoring scene, a card of the editor stands over the lists.
bool CatalogueCardClosed() { return SC::materialGenerator && SC::materialGenerator->CloseCardOnBackKey(); }

}  // namespace

void MenuManager::OnCreate() {
  for (const Ref<Node>& object : disabledObjects) object->SetActive(false);
}

void MenuManager::OnStart() {
  ShowMenu(firstMenuToShow);
  ShowUpperFloor(false);
  ShowTestBtns(false);
  LoadVideoInoke();
}

void MenuManager::OnFrame() {
  // The tests run from left to right and stop early, so a card that has taken the key keeps
  // ShowPreviousMenu from closing something else with the same press.
  if (Input::GetKeyDown(KeyCode::Escape) && !Host::BackKeyClosedCard() && !CatalogueCardClosed()) ShowPreviousMenu();
  UpdateAlert();
}

void MenuManager::ShowMenu(const Ref<Menu>& menu) {
  // Menus are compared by node name, so asking for the current one again doesn't restart it.
  if (!menu || (currentMenu && currentMenu->node->name == menu->node->name)) return;
  CloseCurrentMenu();
  currentMenu = menu;
  menu->Open();
}

void MenuManager::ShowMenuOnTop(const Ref<Menu>& menu) {
  if (!menu) return;
  const bool waitsForTutorial =
      menu == transferMoneyMenu || menu == popUpBuyGems || menu == screenShotMenu || menu == settingsMenu;
  if (waitsForTutorial && !ShopState::TutorialFinished()) return;

  if (menu == questMenu && ShopState::TutorialAt(TutorialState::FinishQuest)) {
    SC::tutorialManager->questMenu->SetIsOpen(false);
    SC::tutorialManager->SetTutHandTo(SC::questManager->collectBtn, TutorialManager::handUpright);
  }
  currentMenu = menu;
  menu->Open();
}

void MenuManager::CloseMenu(const Ref<Menu>& menu) {
  if (!menu) return;
  if (menu == levelUpMenu) SC::animationsManager->levelUpScrollAnimator->SetBool("Open", false);
  menu->SetIsOpen(false);
}

void MenuManager::CloseCurrentMenu() {
  if (currentMenu) currentMenu->SetIsOpen(false);
  // Cleared so that ShowMenu can open the same menu again instead of taking it for the current
  // one.
  currentMenu = nullptr;
}

void MenuManager::ShowLevelUpPopUp() {
  // Read before Open, which activates the node and would make Shown true in either case.
  const bool wasOpen = levelUpMenu->Shown();
  levelUpMenu->Open();
  if (wasOpen) {  // Two levels in a row: the show begins again.
    SC::animationsManager->levelUpScrollAnimator->SetBool("Open", false);
    levelUpMenu->node->Get<Animator>()->Play(0);
  }
  levelUpMenu->node->Find("Level")->Get<Animator>()->SetBool("Show", true);
  SC::scrollManger->RefreshLevelUpScroll();
}

void MenuManager::ShowPreviousMenu() {
  if (!ShopState::TutorialFinished()) return;

  if (previousScroll && previousScroll->Get<Animator>()->GetBool("Open")) {
    LeaveScroll();
  } else if (!CloseTopmostPanel() && !ShopState::InAuthoringScene()) {
    StartCmsAction("Exit");
    SC::saveManager->SendNotificationForSellClothes();
  }
}

bool MenuManager::CloseTopmostPanel() {
  if (std::ranges::any_of(std::array{infoPopUpDelivery, infoPopUpBoss, infoPopSkipWaiting, infoPopChangeMaterial},
                          Shown)) {
    SC::popUpManager->ClosePopUp();
    return true;
  }
  // The order of this list is the order of closing. Shown is tested rather than IsOpen, so a menu
  // still playing its closing animation uses up the press, and the game isn't left by it.
  for (const Ref<Menu>& menu :
       {changeClothes, popUpBuyGems, screenShotMenu, questMenu, textSareMenu, settingsMenu, levelUpMenu}) {
    if (!Shown(menu)) continue;
    LeaveMenu(menu);
    return true;
  }
  if (SC::editElementManager && (SC::houseManager->editElement || SC::houseManager->editMaterial)) {
    SC::editElementManager->CancelEditing();
    return true;
  }
  return false;
}

void MenuManager::LeaveMenu(const Ref<Menu>& menu) {
  CloseMenu(menu);
  if (menu == changeClothes) ShowMenu(onTopMenu);
  if ((menu == changeClothes || menu == screenShotMenu || menu == questMenu) && !ListOrEditorOpen()) {
    ShowAllButtonsInIngameMenu(true);
  }
}

bool MenuManager::ListOrEditorOpen() const {
  // previousScroll still points to a panel after it was closed, so the bool "Open" has to be asked
  // too.
  const bool listOpen = previousScroll && previousScroll->Get<Animator>()->GetBool("Open");
  return listOpen || (SC::houseManager && (SC::houseManager->editElement || SC::houseManager->editMaterial));
}

}  // namespace sorvane
