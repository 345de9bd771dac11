/*
 * Reads presses on the shop and sorts them into taps and long presses. A press restarts
 * currentTime and notes the pointer's position; holding still on furniture fills the ring and ends
 * in the building editor, while letting go early counts as a tap. Taps on furniture or floor do
 * not move her themselves: they set the goal that the frame's walking code then follows. The clock
 * is shared with carrying trips, which is why input is turned away before it can be reset during
 * one.
 */
#include "core/GlobalVariables.h"
#include "core/Input.h"
#include "core/SC.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "interface/camera/CameraManager.h"
#include "interface/popups/PopUpManager.h"
#include "simulation/ShopTaps.h"
#include "simulation/economy/ExperienceManager.h"
#include "simulation/people/HumanManager.h"
#include "simulation/people/HumanMoveManager.h"
#include "simulation/storage/StorageManager.h"
#include "simulation/tutorial/TutorialManager.h"
#include "world/MaterialManager.h"
#include "world/building/Floor.h"
#include "world/building/House.h"
#include "world/building/Room.h"
#include "world/editor/EditElementManager.h"

namespace sorvane {
namespace {

/// A long press may drift by this share of the screen's width.
constexpr float holdTolerance = 0.05F;
constexpr float ringDelay = 0.2F;
// A share of the full ring, reached at 0.9 of the default 1.5 on the clock.
constexpr float ringNearlyFull = 0.6F;
constexpr float handOverSeconds = 0.2F;

/// Taps on these are somebody else's business.
constexpr LayerMask notForHer = GlobalVariables::layerLockedRoom | GlobalVariables::layerCash |
                                GlobalVariables::layerBox | GlobalVariables::layerHuman;

/// The piece of furniture that a hold is on, by the rule that decides every tap on the shop. People walk about and
/// are not furniture, so a hold goes through them to the piece behind.
ElementPtr HeldPiece() {
  const std::optional<RayHit> hit = ShopTaps::TappedThing(GlobalVariables::layerHuman, ShopTaps::Asking::toEdit);
  return hit ? ShopTaps::FurnitureOf(*hit) : nullptr;
}

bool Is(const RayHit& hit, LayerMask layers) { return (MaskOf(hit.node->Layer()) & layers) != 0; }

}  // namespace

void HumanManager::ReadPointer() {
  // Comes before the checks below, so letting go closes the ring even when the shop takes no
  // input.
  if (Input::GetMouseButtonUp(0)) CloseRing();
  if (settingOrder || learping || editHuman || !ShopTaps::Allowed()) {
    // Forgets a press that was interrupted, so that letting go later is not taken for a tap. The
    // exchange closes the ring once and not on each blocked frame.
    if (std::exchange(pressOnShop, false)) CloseRing();
    return;
  }

  if (Input::GetMouseButtonDown(0)) {
    currentTime = 0;
    mousePosition = ShopTaps::Pointer();
    // A press made while an order waits in storage to be given a rack is not meant for her.
    pressOnShop = !SC::storageManager->clothesOrderForSettingOnRack;
  }
  // During the handover to the editor a new press must not start a second one.
  if (!pressOnShop || waiting) return;

  if (Input::GetMouseButton(0)) {
    // The frame has already added this time once, so the default 1.5 is reached after about 0.75
    // real seconds.
    currentTime += Time::frame;
    LongPress();
  } else if (ShopTaps::Tapped(mousePosition)) {
    Tap();
  }
}

void HumanManager::LongPress() {
  // On a screen 1000 wide the pointer may stray by less than 50.
  const bool holdsStill = distance(ShopTaps::Pointer(), mousePosition) < Screen::Size().x * holdTolerance;
  if (!holdsStill || !SC::tutorialManager->IsFinished()) {
    // Straying hides the ring but neither ends the press nor stops the clock, so it fills up again
    // from the current time if the pointer comes back.
    CloseRing();
    return;
  }

  // The lookup starts only after the delay, so short taps do without it.
  const ElementPtr element = currentTime > ringDelay ? HeldPiece() : nullptr;
  if (!element) return;
  FillRing();
  if (currentTime <= durationForEditElement) return;

  isProgressing = false;
  OpenTargetSelection(false);
  StartRoutine(EditElement(element));
}

void HumanManager::FillRing() {
  const Ref<Node> ring = progressLoading->Child(0);
  const float fill = currentTime / durationForEditElement;
  isProgressing = true;
  progressLoading->Get<Animator>()->SetBool("Open", true);
  // The ring follows the pointer within the allowed drift.
  progressLoading->SetPosition({ShopTaps::Pointer(), 0});
  ring->Get<Image>()->fillAmount = fill;
  if (fill > ringNearlyFull) ring->Child(0)->Get<Animator>()->SetTrigger("Start");
}

void HumanManager::CloseRing() {
  isProgressing = false;
  progressLoading->Get<Animator>()->SetBool("Open", false);
  progressLoading->Child(0)->Get<Image>()->fillAmount = 0;
}

// Takes the element by value, because the routine outlives the call that started it.
Routine HumanManager::EditElement(ElementPtr element) {
  Log::Info("EditElement");
  waiting = true;
  // Letting go after a long press must not count as a tap on the same piece.
  pressOnShop = false;
  CloseRing();
  if (const Ref<Animator> bounce = element->refToModel->Get<Animator>()) bounce->SetTrigger("Show");
  co_await Seconds{handOverSeconds};

  // Cleared before the early exit below; otherwise later presses would stay ignored.
  waiting = false;
  // During the pause the piece may have lost its model, or the view from above may have been
  // opened by other means.
  if (!element->refToModel || SC::cameraManager->lookFromTop) co_return;
  SC::cameraManager->LookFromTop(true);
  editElement = true;
  SC::editElementManager->FindElementObject(element);
}

// The order decides: rooms for sale first, then things that swallow the tap, then her button, then
// furniture. Whatever is left counts as a tap on the floor.
void HumanManager::Tap() {
  const std::optional<RayHit> hit = ShopTaps::TappedThing();
  if (hit && Is(*hit, GlobalVariables::layerUnlockRoom)) {
    ClickedOnUnlockRoom(hit->node->Parent()->name);
  } else if (hit && Is(*hit, notForHer)) {
    // Ends the tap here, so she does not walk to the floor behind the thing.
    return;
  } else if (hit && Is(*hit, GlobalVariables::layerHumanBtn)) {
    ClickedOnEditHumanBtn();
  } else if (!hit || !FindElementToMoveHumanToward(*hit)) {
    TapFloor();
  }
}

bool HumanManager::FindElementToMoveHumanToward(const RayHit& hit) {
  if (!Is(hit, GlobalVariables::layerElement | GlobalVariables::layerHolder)) return false;
  // The tapped thing is never furniture that lets taps through.
  const ElementPtr element = StorageManager::FindElementObj(hit.node);
  // With no furniture behind the node, the caller treats the tap as one on the floor.
  if (!element) return false;
  TapElement(element);
  return true;
}

void HumanManager::TapElement(const ElementPtr& element) {
  OpenTargetSelection(false);
  SC::materialManager->ClickedOnElement(element->refToModel);
  // She does not walk to these; FindNearestPositionForElement would turn them away as well. Their
  // tap opens the stock panel once the tutorial is over.
  if (element->elementForCustomer) {
    if (SC::tutorialManager->IsFinished()) element->ShowRackPanel();
    return;
  }

  // Frees the old spot before the new goal is set, so that the walk is not measured against it.
  ReleaseSpot();
  goToElement = element;
  moveCustomerToObj = true;
  // A walk the player asks for counts her standing anew: she sets off slowly, and the return to a register after
  // standing still must not take the place of the tap.
  currentStanding = 0;
}

void HumanManager::TapFloor() {
  const std::optional<RayHit> floor = ShopTaps::Hit(GlobalVariables::layerFloor);
  if (!floor) return;

  ReleaseSpot();
  // With no element, WalkFreely leaves moveToPos alone and Stop turns her towards nothing.
  goToElement = nullptr;
  moveToPos = floor->point;
  moveCustomerToObj = true;
  currentStanding = 0;
  // Otherwise her head would stay turned to the last piece of furniture.
  humanMover->LookAtObject(nullptr, false);
  if (!SC::tutorialManager->IsFinished()) return;
  target->SetPosition(moveToPos);
  human->SetDestination(moveToPos);
}

// The choice is kept in the house's roomToUnlock, not passed to the popup.
void HumanManager::ClickedOnUnlockRoom(const std::string& roomName) {
  House& house = *GlobalVariables::house;
  for (const FloorPtr& floor : house.listOfFloors) {
    for (const RoomPtr& room : floor->listOfRooms) {
      if (room->name == roomName) house.roomToUnlock = room;
    }
  }
  if (!house.roomToUnlock) return;

  const Room& room = *house.roomToUnlock;
  // Reaching the level is enough: for a room that opens at 5, level 4 brings the question about
  // levels and level 5 the price.
  if (ExperienceManager::Instance()->Level() < room.unlockAfterLvl) {
    SC::popUpManager->ShowPopWithQuestion(Question::levelToBuy, std::to_string(room.unlockAfterLvl), false, true);
  } else {
    SC::popUpManager->ShowPopupBuyMaterial(Question::unlockRoom, room.price, true, true, "", true, false);
  }
}

}  // namespace sorvane
