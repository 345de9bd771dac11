/*
 * Opens and closes the scroll panels and keeps one open at a time. SwitchScroll closes
 * previousScroll, sets the new panel and remembers it, while the Open methods also record their
 * name and direction for OpenLastScroll. CloseCurrentScroll and ShowPreviousScroll change neither
 * record, so the same panel can be shut and shown again. The side buttons, the camera and the
 * tutorial's hand follow the panels.
 */
#include "core/SC.h"
#include "engine/animation/Animator.h"
#include "interface/ShopState.h"
#include "interface/camera/CameraManager.h"
#include "interface/lists/LazyLoader.h"
#include "interface/lists/ScrollManger.h"
#include "interface/menus/MenuManager.h"
#include "simulation/people/HumanManager.h"
#include "world/HouseManager.h"
#include "world/MaterialManager.h"

namespace sorvane {
namespace {

constexpr std::string_view categoryName = "CategoryScroll";
constexpr std::string_view elementName = "ElementScroll";
constexpr std::string_view ordersCategoryName = "OrdersCategoryScroll";
constexpr std::string_view ordersName = "OrdersScroll";
constexpr std::string_view orderedClothesName = "OrderedClothesScroll";

void SetOpen(const Ref<Node>& panel, bool open) {
  if (!panel) return;
  panel->Get<Animator>()->SetBool("Open", open);
  // Loaders that watch the list hear of the change here, so switching a panel through its animator
  // alone would leave them uninformed.
  for (const Ref<LazyLoader>& loader : panel->GetAllInSubtree<LazyLoader>()) {
    if (loader->WatchesList()) loader->ListShown(open);
  }
}

}  // namespace

void MenuManager::RecordScroll(std::string_view name, bool open) {
  lastOpenedScroll = name;
  openedScroll = open;
}

void MenuManager::SwitchScroll(const Ref<Node>& panel, bool open) {
  // Closing comes first, because previousScroll is overwritten below and the old panel would then
  // stay open.
  CloseCurrentScroll();
  SetOpen(panel, open);
  previousScroll = panel;
}

void MenuManager::CloseCurrentScroll() { SetOpen(previousScroll, false); }

void MenuManager::ShowPreviousScroll() { SetOpen(previousScroll, true); }

void MenuManager::LeaveScroll() {
  // The catalogue editor has no side buttons to come back to: its list of categories is where the back key leads, and
  // that list stays.
  if (ShopState::InAuthoringScene()) {
    if (previousScroll != elementCategoryScroll) OpenElementCategoryScroll(true);
    return;
  }
  CloseCurrentScroll();
  SC::materialManager->TintBackMaterials();
  SC::houseManager->ShowGrid(false);
  SC::cameraManager->LookFromTopBackBtn(false);
  ShowAllButtonsInIngameMenu(true);
}

void MenuManager::OpenElementCategoryScroll(bool open) {
  RecordScroll(categoryName, open);
  SC::scrollManger->dontShowButtons = false;
  SwitchScroll(elementCategoryScroll, open);

  if (open && ShopState::TutorialAt(TutorialState::SetRack)) {
    SC::tutorialManager->setRackMenu->SetIsOpen(false);
    SC::tutorialManager->SetTutHandTo(rackBtnInScroll, TutorialManager::handFromAbove);
  }
}

void MenuManager::OpenElementScroll(bool open) {
  RecordScroll(elementName, open);
  SwitchScroll(elementScroll, open);
}

void MenuManager::OpenOrdersCategoryScroll(bool open) {
  RecordScroll(ordersCategoryName, open);
  HumanManager& girl = *SC::humanManager;
  // While either flag is up the panel isn't switched, though the record above is already made.
  // dontZoom is lowered at the end, so it blocks a single call, whereas learping blocks for as
  // long as it is set.
  if (!girl.learping && !girl.dontZoom) {
    SwitchScroll(ordersCategoryScroll, open);
    ShowAllButtonsInIngameMenu(!open);
    // Clearing editHuman here keeps a second closing from starting the camera movement again.
    if (!open && girl.editHuman) {
      girl.editHuman = false;
      SC::cameraManager->LerpPosRotZoomToHuman(girl.lerpToHuman);
    }
  }
  girl.dontZoom = false;
}

void MenuManager::OpenOrdersScroll(bool open) {
  RecordScroll(ordersName, open);
  // With dontShowButtons set the side buttons stay as they are; OpenElementCategoryScroll resets
  // it.
  if (!ShopState::InAuthoringScene() && !SC::scrollManger->dontShowButtons) ShowAllButtonsInIngameMenu(!open);
  SwitchScroll(ordersScroll, open);
}

void MenuManager::OpenOrderedClothesScroll(bool open) {
  RecordScroll(orderedClothesName, open);
  SwitchScroll(orderedClothesScroll, open);
  // Before the tutorial's end this panel leaves the side buttons untouched.
  if (ShopState::TutorialFinished()) ShowAllButtonsInIngameMenu(!open);
}

void MenuManager::OpenLastScroll() {
  if (!openedScroll) return;

  const Ref<Node> remembered = previousScroll;
  // Each call records the same name it was chosen by, so no later test matches a different panel.
  if (lastOpenedScroll == categoryName) OpenElementCategoryScroll(true);
  if (lastOpenedScroll == elementName) OpenElementScroll(true);
  if (lastOpenedScroll == ordersCategoryName) OpenOrdersCategoryScroll(true);
  if (lastOpenedScroll == ordersName) OpenOrdersScroll(true);
  if (lastOpenedScroll == orderedClothesName) OpenOrderedClothesScroll(true);
  previousScroll = remembered;
}

}  // namespace sorvane
