// Gliding to the shop girl and back, and clearing the view of her.

#include "core/GlobalVariables.h"
#include "core/Input.h"
#include "core/SC.h"
#include "engine/base/Strings.h"
#include "engine/navigation/NavAgent.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "interface/camera/CameraManager.h"
#include "interface/camera/Easing.h"
#include "simulation/people/HumanManager.h"
#include "world/HouseManager.h"

namespace sorvane {
namespace {

/// How fast a move eases, and how near its goal it ends.
struct Pace {
  // Multiplied by the frame time, this gives the share of the remaining way taken in one step: 2.5
  // over a frame of 0.02 seconds takes 5 percent.
  float rate = 0;
  // In the unit of whatever is eased. It has to be above zero, since a step takes only a share of
  // what is left and need not ever arrive.
  float tolerance = 0;
};

constexpr Pace holderPace{2.5F, 0.35F};
constexpr Pace zoomIn{2, 0.6F};
constexpr Pace zoomOut{3, 0.8F};
constexpr Pace offsetIn{2.7F, 0.2F};
constexpr Pace offsetOut{3, 0.8F};
constexpr Pace gazeIn{4, 0.1F};
constexpr Pace gazeOut{6, 0.2F};
constexpr Pace turnToHer{2, 2};

constexpr float closeUpFieldOfView = 43;
constexpr Vec3 closeUpOffset{0, 1.2F, -2.75F};

constexpr float dragGain = 0.05F;
constexpr float leastDragTurn = 0.05F;

/// The view is searched along this many rays in each direction, once in this many seconds.
constexpr int raysAcross = 16;
constexpr float searchInterval = 1;
constexpr LayerMask hideableLayers = GlobalVariables::layerElement | GlobalVariables::layerWallElement |
                                     GlobalVariables::layerWall | GlobalVariables::layerClothes;

// Needs both the manager and its human to be set, as neither is tested.
const Node& Girl() { return *SC::humanManager->human->node; }

}  // namespace

// Four routines each drive one part of the view and report through EndMove. With false only the
// flags change: no move is started or stopped.
void CameraManager::LerpPosRotZoomToHuman(bool lerp) {
  lerpToHuman = lerp;
  finishLerpToHuman = !lerp;
  if (!lerp) return;

  SC::humanManager->learping = true;
  // Cleared before the routines start, because one already within its tolerance reaches EndMove
  // without waiting a frame.
  finishedMoves.fill(false);
  // Two routines easing the same value toward different goals would pull against each other.
  for (const RoutineHandle& move : moves) move.Stop();
  moves = {StartRoutine(LerpPosToHumanCorutine()), StartRoutine(LerpZoomToHuman()),
           StartRoutine(LerpCameraPosToHuman()), StartRoutine(LerpLookAtToHumanCorutine())};
}

// Her position is read anew for each step, so the holder follows her if she walks.
Routine CameraManager::LerpPosToHumanCorutine() {
  while (distance(cameraHolder->Position(), Girl().Position()) > holderPace.tolerance) {
    cameraHolder->SetPosition(Eased(cameraHolder->Position(), Girl().Position(), holderPace.rate));
    co_await EndOfFrame{};
  }
  EndMove(holderMove);
}

Routine CameraManager::LerpZoomToHuman() {
  // Read once, so this move keeps its goal even if editHuman changes on the way.
  const bool toward = SC::humanManager->editHuman;
  const Pace pace = toward ? zoomIn : zoomOut;
  const float target = toward ? closeUpFieldOfView : maxZoom;
  while (std::abs(mainCamera->fieldOfView - target) > pace.tolerance) {
    mainCamera->fieldOfView = Eased(mainCamera->fieldOfView, target, pace.rate);
    co_await EndOfFrame{};
  }
  EndMove(zoomMove);
}

Routine CameraManager::LerpCameraPosToHuman() {
  const bool toward = SC::humanManager->editHuman;
  const Pace pace = toward ? offsetIn : offsetOut;
  const Vec3 target = toward ? closeUpOffset : startCameraPos;
  const Ref<Node> camera = mainCamera->node;
  while (distance(camera->LocalPosition(), target) > pace.tolerance) {
    camera->SetLocalPosition(Eased(camera->LocalPosition(), target, pace.rate));
    co_await EndOfFrame{};
  }
  EndMove(offsetMove);
}

Routine CameraManager::LerpLookAtToHumanCorutine() {
  const bool toward = SC::humanManager->editHuman;
  const Pace pace = toward ? gazeIn : gazeOut;
  const Ref<Node> target = toward ? SC::humanManager->lookAt : cameraHolder;
  // The gaze sets out from the point being left. Its goal is read each frame, because the holder
  // may itself be moving meanwhile.
  Vec3 gaze = (toward ? cameraHolder : SC::humanManager->lookAt)->Position();
  while (distance(gaze, target->Position()) > pace.tolerance) {
    gaze = Eased(gaze, target->Position(), pace.rate);
    mainCamera->node->LookAt(gaze);
    co_await EndOfFrame{};
  }
  EndMove(lookAtMove);
}

void CameraManager::EndMove(std::size_t move) {
  finishedMoves[move] = true;
  FinishLearping();
}

void CameraManager::FinishLearping() {
  // After the third of the four moves ends, one flag is still false and the view counts as moving;
  // the fourth leaves none and lets the search begin.
  const bool moving = lerpToHuman && std::ranges::count(finishedMoves, false) > 0;
  SC::humanManager->learping = moving;
  if (moving) {
    // Stopping the search puts nothing back: what it hid stays hidden until a new search starts
    // with RestoreHidden.
    hiding.Stop();
    SC::houseManager->ShowHideOuterWalls();
  } else if (lerpToHuman && !hiding.Running()) {
    // The view may have turned, and the top view's way back must not undo that.
    rotationBeforeEdit = cameraHolder->LocalEuler();
    hiding = StartRoutine(FindElementToDisable());
  }
}

// Takes one step per call, toward facing her from the front. If her yaw is 190 the goal is 370,
// and a holder at 5 is then 5 degrees off, not 365.
void CameraManager::LerpRotationToHuman() {
  const Vec3 front = Girl().Euler() + Vec3{0, 180, 0};
  rotateing = length(ShortestTurn(cameraHolder->Euler(), front)) > turnToHer.tolerance;
  finishLerpToHuman = !rotateing;
  if (rotateing) cameraHolder->SetRotation(Eased(cameraHolder->Rotation(), FromEuler(front), turnToHer.rate));
}

void CameraManager::TurnAroundHuman() {
  if (GlobalVariables::clickedOnGUI) return;
  const Vec2 pointer = Input::mousePosition;
  // Without this, the first step of a drag would span the whole way from where the last one ended.
  if (Input::GetMouseButtonDown(0)) lastMousePosition = pointer;
  if (Input::GetMouseButton(0)) {
    deltaRotate = (lastMousePosition.x - pointer.x) * GlobalVariables::multiplierForScrennSpace * dragGain;
    lastMousePosition = pointer;
  }
  if (std::abs(deltaRotate) > leastDragTurn) {
    FinishLearping();
    cameraHolder->Rotate({0, deltaRotate, 0});
  }
  // Once let go, the turn coasts: a step of 1 loses a tenth each frame and falls below 0.05 after
  // 29 frames. Under a pointer held still the step is 0, so nothing coasts.
  deltaRotate *= inertia;
}

Routine CameraManager::FindElementToDisable() {
  for (;;) {
    // Everything comes back first, so that what no longer blocks the view does not stay hidden. No
    // wait falls between restoring and hiding again. Once editing is over, a round only restores.
    RestoreHidden();
    if (SC::humanManager->editHuman) {
      SC::houseManager->ShowAllOuterWalls(true);
      HideWhatBlocksTheView();
    }
    co_await Seconds{searchInterval};
  }
}

void CameraManager::HideWhatBlocksTheView() {
  // The rays end at her distance, so what stands behind her is left alone.
  const float reach = distance(mainCamera->node->Position(), SC::humanManager->lookAt->Position());
  // A screen of 1920 by 1080 gives steps of 120 by 67. Counted from 1, the rays run from 120 to
  // 1920 across and from 67 to 1072 upward.
  const Vec2 spacing = glm::floor(Screen::Size() / float{raysAcross});
  for (int column = 1; column <= raysAcross; ++column) {
    for (int row = 1; row <= raysAcross; ++row) {
      const Ray ray = mainCamera->ScreenPointToRay(spacing * Vec2(column, row));
      for (const RayHit& blocker : Physics::RaycastAll(ray, hideableLayers, reach)) Hide(blocker);
    }
  }
}

void CameraManager::Hide(const RayHit& blocker) {
  blocker.collider->SetEnabled(false);
  listOfDisabledColliders.push_back(blocker.collider);
  const Ref<Node>& root = blocker.node;
  // These are switched off as whole nodes; anything else stays active and loses only its renderers
  // and the collider that was hit.
  if ((Contains(root->name, "Clothes") || Contains(root->name, "Mannequin")) && root->ActiveSelf()) {
    root->SetActive(false);
    listOfDisabledObjects.push_back(root);
  }
  FindAllEnabledMeshRenderers(root);
}

void CameraManager::FindAllEnabledMeshRenderers(const Ref<Node>& root) {
  for (const Ref<MeshRenderer>& renderer : root->GetAllInSubtree<MeshRenderer>()) {
    // One that is already off is not listed, so RestoreHidden will not switch on what something
    // else had switched off.
    if (!renderer->Enabled()) continue;
    renderer->SetEnabled(false);
    listOfDisabledMeshes.push_back(renderer);
  }
}

void CameraManager::RestoreHidden() {
  // Each list is emptied as it is taken, so a second call finds nothing to do. References that
  // have become null are skipped.
  for (const Ref<Renderer>& renderer : std::exchange(listOfDisabledMeshes, {})) {
    if (renderer) renderer->SetEnabled(true);
  }
  for (const Ref<Collider>& collider : std::exchange(listOfDisabledColliders, {})) {
    if (collider) collider->SetEnabled(true);
  }
  for (const Ref<Node>& object : std::exchange(listOfDisabledObjects, {})) {
    if (object) object->SetActive(true);
  }
}

}  // namespace sorvane
