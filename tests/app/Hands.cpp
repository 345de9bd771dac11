/*
 * Turns what a player wants to touch into pointer and key input for the driver. Targets in lists
 * are scrolled into view and targets in the world are panned to before they are pressed, and a
 * pause for reaction follows each press. Those searches, and the closing of menus, repeat a step
 * and look again, up to a common limit, because the view moves by an amount that is not known
 * beforehand.
 */
#include "app/Hands.h"

#include "core/GlobalVariables.h"
#include "core/Lists.h"
#include "core/SC.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScrollView.h"
#include "interface/camera/CameraManager.h"
#include "interface/menus/MenuManager.h"
#include "simulation/storage/StorageManager.h"
#include "world/elements/ElementObject.h"

namespace sorvane {
namespace {

constexpr float reactionSeconds = 0.7F;
constexpr int mostAttempts = 30;

const Camera& Eye() { return *SC::cameraManager->mainCamera; }
Vec2 OnScreen(const Vec3& point) { return Eye().WorldToScreen(point); }

// The first form shown wins; when none is, the result is an empty reference, which callers test
// for.
Ref<Menu> OpenQuestion() {
  const MenuManager& menus = *SC::menuManager;
  const std::vector forms{menus.infoPopUpBoss, menus.infoPopSkipWaiting, menus.infoPopChangeMaterial};
  return FirstWhere(forms, [](const Ref<Menu>& form) { return form->Shown(); });
}

bool SomethingIsOpen() {
  const MenuManager& menus = *SC::menuManager;
  // The side buttons count as the resting state: while their animator is not "Open", something
  // else has the screen.
  return !menus.sideBtnsAnimator->GetBool("Open") || SC::cameraManager->lookFromTop || OpenQuestion() ||
         menus.questMenu->Shown() || menus.changeClothes->Shown();
}

}  // namespace

void Hands::Tap(const Ref<Node>& control) const {
  if (!control) throw DriveFailure("there is nothing to tap");
  driver.Press(control);
  driver.Wait(reactionSeconds);
}

void Hands::Tap(std::string_view path) const {
  driver.Run("tap " + std::string(path));
  driver.Wait(reactionSeconds);
}

// Inactive items are passed over, even if they fit the test. An item outside any scroll view is
// tapped where it stands.
void Hands::TapItem(const Ref<Node>& list, const std::function<bool(const ScrollItem&)>& isIt) const {
  const Ref<ScrollItem> item = FirstWhere(list->GetAllInSubtree<ScrollItem>(), [&](const Ref<ScrollItem>& one) {
    return one->node->Active() && isIt(*one);
  });
  if (!item) throw DriveFailure(list->name + " lacks the item");
  const Ref<Node> node = item->node;
  if (const Ref<ScrollView> view = node->GetInParents<ScrollView>()) ScrollTo(view->node, node);
  Tap(node);
}

void Hands::ScrollTo(const Ref<Node>& view, const Ref<Node>& item) const {
  constexpr float margin = 30;
  const Rect window = view->Get<UiRect>()->ScreenArea();
  // An item whose centre lies within 30 of the edge counts as out of reach, so that the press does
  // not land on the border.
  const Rect inner{window.min + margin, window.max - margin};
  for (int attempt = 0; attempt < mostAttempts && item; ++attempt) {
    const Vec2 at = item->Get<UiRect>()->ScreenArea().Center();
    if (inner.Contains(at)) return;
    // The drag is centred on the window and at most 0.8 of the inner size long. With an inner
    // height of 340 and an item 500 from the centre, the clamp gives 272, so the drag runs from
    // 136 on one side to 136 on the other, and the next pass measures again.
    const Vec2 half = glm::clamp(at - window.Center(), -inner.Size() * 0.8F, inner.Size() * 0.8F) / 2.0F;
    driver.Drag(window.Center() + half, window.Center() - half, 1.5F);
    driver.Wait(reactionSeconds);
  }
}

void Hands::PanTo(const Vec3& point) const {
  const Rect comfortable{Screen::Size() * Vec2{0.2F, 0.3F}, Screen::Size() * Vec2{0.8F, 0.75F}};
  // The grip lies to the right of the comfortable area, which ends at 0.8 of the width.
  const Vec2 grip = Screen::Size() * Vec2{0.85F, 0.55F};
  for (int attempt = 0; attempt < mostAttempts && !comfortable.Contains(OnScreen(point)); ++attempt) {
    const Vec3 middle = SC::cameraManager->cameraHolder->Position();
    // Measures on screen how far 20 units of ground towards the point reach, and drags by the
    // reverse, which pulls the point towards the middle. Only the direction depends on the point,
    // so far points take several passes.
    const Vec2 pull = OnScreen(middle) - OnScreen(middle + Normalized(Flattened(point - middle)) * 20.0F);
    driver.Drag(grip, grip + pull, 0.6F);
    driver.Wait(reactionSeconds);
  }
}

bool Hands::TapFloor(const Vec3& point) const {
  PanTo(point);
  // A control at that place would take the press instead of the floor.
  if (UiEvents::NodeAt(OnScreen(point))) return false;
  driver.Press(OnScreen(point));
  driver.Wait(reactionSeconds);
  return true;
}

void Hands::TapElement(const ElementObject& element) const {
  PanTo(element.CalculateCenterOfModel() + worldUp * 8.0F);
  // Tries every cell at one height before going on to the next. A spot will do only if the ray
  // meets this element's own model first and no control lies over it.
  for (const float height : {8, 12, 4, 15}) {
    for (const Ref<Node>& cell : element.busyPositions) {
      const Vec2 at = OnScreen(cell->Position() + worldUp * height);
      const auto hit = Physics::Raycast(Eye().ScreenPointToRay(at), GlobalVariables::layerElement);
      if (!hit || !hit->node->IsInside(*element.refToModel) || UiEvents::NodeAt(at)) continue;
      driver.Press(at);
      driver.Wait(reactionSeconds);
      return;
    }
  }
  // The view is turned before the failure is thrown, so a later attempt sees the element from
  // another side.
  driver.Run("twist 45");
  throw DriveFailure(element.category + " is hidden");
}

void Hands::TapSign(const Ref<Node>& sign) const {
  // The centre of the collider is what gets pressed, as the node's own position may lie elsewhere.
  const Vec3 middle = sign->GetInSubtree<Collider>()->WorldBounds().Center();
  PanTo(middle);
  driver.Press(OnScreen(middle));
  driver.Wait(reactionSeconds);
}

void Hands::Agree() const {
  if (!OpenQuestion()) throw DriveFailure("nothing was asked");
  Tap(OpenQuestion()->node->FindDescendant("OkBtn"));
}

// Each pass deals with one thing and looks again, since closing one may reveal another. Menus with
// a button of their own come first, and Escape is left for the rest.
void Hands::ReturnToShop() const {
  const MenuManager& menus = *SC::menuManager;
  for (int attempt = 0; attempt < mostAttempts; ++attempt) {
    if (menus.levelUpMenu->Shown()) {
      driver.RunScript("until shown LevelUpScroll/OkBtn 8\nwait 2\ntap LevelUpScroll/OkBtn\nwait 1");
    } else if (menus.dailyRewardMenu->Shown()) {
      driver.RunScript("wait 1\ntap CollectGift\nuntil hidden DailyReward 10\nwait 0.5");
    } else if (menus.transferMoneyMenu->Shown()) {
      Tap(menus.transferMoneyMenu->node->FindDescendant("Close"));
    } else if (SomethingIsOpen()) {
      driver.RunScript("key Escape\nwait 0.7");
    } else {
      return;
    }
  }
  // Reached only when the passes run out.
  throw std::runtime_error("the interface does not let go");
}

}  // namespace sorvane
