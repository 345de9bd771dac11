#include "core/Input.h"
#include "core/SC.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "interface/camera/CameraManager.h"
#include "interface/menus/MenuManager.h"
#include "simulation/people/HumanManager.h"
#include "simulation/storage/StorageManager.h"
#include "simulation/tutorial/TutorialManager.h"
#include "world/elements/ElementObject.h"

namespace sorvane {
namespace {

constexpr int pointerButtons = 3;
constexpr float edgeMargin = 0.05F;
/// Between a button's icon and the fingertip that points beside it, in pixels.
constexpr float iconMargin = 16;
/// Unturned, the hand lies up and to the right of its fingertip.
constexpr Vec3 towardsWrist{1, 1, 0};

/// The middle of a control, or the place of a thing of the shop.
Vec2 OnScreen(const Node& target) {
  const Ref<UiRect> rect = target.Get<UiRect>();
  const bool worldToScreenSpace = !rect || !target.GetInParents<Canvas>();
  if (worldToScreenSpace) return SC::cameraManager->mainCamera->WorldToScreen(target.Position());
  return rect->ScreenArea().Center();
}

/// How far from a button's middle the fingertip goes so that a hand lying that way leaves the icon clear. It goes
/// sideways only: above and below a button there is text that the hand must not hide either.
Vec2 BesideIcon(Node& button, float wristToTheRight) {
  const Ref<Node> icon = button.Find("Icon");
  const Ref<UiRect> rect = icon ? icon->Get<UiRect>() : nullptr;
  if (!rect || wristToTheRight == 0) return {};
  const float reach = rect->ScreenArea().Size().x * 0.5F + iconMargin;
  return {wristToTheRight > 0 ? reach : -reach, 0};
}

}  // namespace

void TutorialManager::SetTutHandTo(const Ref<Node>& pos, const Vec3& rot) {
  if (IsFinished()) return;
  followObj = pos;
  besideIcon = false;
  hand->node->SetLocalEuler(rot);
  hand->node->SetActive(true);
}

void TutorialManager::SetTutHandBesideIcon(const Ref<Node>& button, const Vec3& rot) {
  SetTutHandTo(button, rot);
  besideIcon = !IsFinished();
}

void TutorialManager::HideHand() {
  followObj = nullptr;
  hand->node->SetActive(false);
}

/// The lists and pop-ups lead the hand through themselves; this leads it where the shop itself is to be tapped.
void TutorialManager::GuideHand() {
  if (IsAt(TutorialState::SetRack)) {
    GuideToConfirm();
  } else if (IsAt(TutorialState::SetOnRack)) {
    GuideToRack();
  }
}

/// A player who throws the rack away unpaid is led back to the list.
void TutorialManager::GuideToConfirm() {
  const Ref<Node> confirm = SC::menuManager->editElementBtns->FindDescendant("Ok");
  if (confirm->Active()) {
    if (followObj != confirm) rackInList = followObj;
    SetTutHandTo(confirm, handUpright);
  } else if (followObj == confirm && SC::storageManager->listOfRacks.empty()) {
    SetTutHandTo(rackInList, handFromAbove);
  }
}

void TutorialManager::GuideToRack() {
  const StorageManager& storage = *SC::storageManager;
  const Ref<Node> hangers =
      storage.listOfRacks.empty() ? nullptr : storage.listOfRacks.front()->refToModel->Find("Clothes");
  if (SC::humanManager->settingOrder) {
    HideHand();
    SC::menuManager->CloseMenu(setOnRackMenu);
  } else if (storage.clothesOrderForSettingOnRack) {
    SetTutHandTo(hangers, handUpright);
  } else if (!followObj || followObj == hangers) {
    SetTutHandTo(SC::menuManager->storageBtn, handFromAbove);
  }
}

void TutorialManager::MoveHand() {
  const bool visible = followObj && followObj->Active();
  hand->node->SetActive(visible);
  if (!visible) return;

  // It stays in sight when the player has panned its target away.
  const Vec2 margin = Screen::Size() * edgeMargin;
  Vec2 point = OnScreen(*followObj);
  if (besideIcon) point += BesideIcon(*followObj, (hand->node->Rotation() * towardsWrist).x);
  hand->node->SetPosition({glm::clamp(point, margin, Screen::Size() - margin), canvas->Position().z});
}

void TutorialManager::HideGesturesWhilePressed() const {
  for (int button = 0; button < pointerButtons; ++button) {
    if (!Input::GetMouseButtonDown(button) && !Input::GetMouseButtonUp(button)) continue;
    for (const Ref<Animator>& picture : {moveSubMenu, rotateSubMenu, zoomSubMenu}) {
      picture->SetBool("Hide", Input::GetMouseButtonDown(button));
    }
  }
}

}  // namespace sorvane
