// The flight through the clouds that opens the shop.

#include "core/GlobalVariables.h"
#include "core/SC.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "interface/camera/CameraManager.h"
#include "interface/menus/Menu.h"
#include "interface/menus/MenuManager.h"
#include "simulation/tutorial/TutorialManager.h"
#include "world/building/House.h"

namespace sorvane {
namespace {

/// The clouds begin to part before the camera moves.
constexpr float partingSeconds = 0.5F;

void OpenInterface() {
  MenuManager& menus = *SC::menuManager;
  menus.inGameMenu->Open();
  if (SC::tutorialManager->IsFinished()) {
    menus.ShowMenu(menus.onTopMenu);
  } else {
    SC::tutorialManager->StartNextTutorial();
  }
  // Asked anew, since the tutorial may have moved on in the branch above.
  if (SC::tutorialManager->IsFinished()) menus.ShowAllButtonsInIngameMenu(true);
}

}  // namespace

// Ends as soon as both flights are started, without waiting for them; their own flags tell when
// each is done.
Routine CameraManager::LerpMainCameraToStartPos() {
  co_await EndOfFrame{};
  SetStartPositionOfCameraHolder();
  transitionAnim->SetBool("IsOpen", true);
  co_await Seconds{partingSeconds};
  StartRoutine(LerpToStartPos());
  StartRoutine(LeroToStartRot());
}

void CameraManager::SetStartPositionOfCameraHolder() const {
  const House& house = *GlobalVariables::house;
  Ref<Node> center = house.mainRoom->refToModel->Find("Center");
  for (const RoomPtr& room : house.ReturnCurrentFloor()->listOfRooms) {
    // The last unlocked room with a centre wins: if the first two of three rooms are unlocked, the
    // second is used. The main room serves when none qualifies.
    if (const Ref<Node> own = room->refToModel->Find("Center"); own && room->unlocked) center = own;
  }
  cameraHolder->SetPosition(Flattened(center->Position()));
}

// The ends are taken by value, so the routine holds its own copies across its waits.
Routine CameraManager::Fly(Vec3 from, Vec3 to, void (Node::*set)(const Vec3&)) {
  // The extra frame lets the last step reach the end of the curve: with a duration of 1 and frames
  // of 0.3, the steps run to 1.2 instead of stopping at 0.9.
  for (float elapsed = 0; elapsed <= duratonOfStartLerp + Time::frame; elapsed += Time::frame) {
    std::invoke(set, *mainCamera->node, from + (to - from) * startLearp.Evaluate(elapsed / duratonOfStartLerp));
    co_await EndOfFrame{};
  }
}

Routine CameraManager::LerpToStartPos() {
  co_await Fly(mainCamera->node->LocalPosition(), endPos, &Node::SetLocalPosition);
  finishStartLerpingPos = true;
}

Routine CameraManager::LeroToStartRot() {
  // The angles are blended as plain numbers, not the short way round: from 350 to 10 the camera
  // turns back through 340 degrees.
  co_await Fly(mainCamera->node->LocalEuler(), endRot, &Node::SetLocalEuler);
  finishStartLerpingRot = true;
  if (clouds) clouds->Destroy();
  co_await EndOfFrame{};
  OpenInterface();
}

}  // namespace sorvane
