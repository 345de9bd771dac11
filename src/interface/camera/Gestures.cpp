// Pinching, twisting and dragging the view.

#include "core/GlobalVariables.h"
#include "core/Input.h"
#include "core/SC.h"
#include "engine/platform/Screen.h"
#include "interface/camera/CameraManager.h"
#include "interface/camera/Easing.h"
#include "simulation/tutorial/TutorialManager.h"
#include "world/editor/EditElementManager.h"

namespace sorvane {
namespace {

using GlobalVariables::multiplierForScrennSpace;

// The least step of each gesture that still moves the view.
constexpr float leastZoom = 0.05F;
constexpr float leastTurn = 0.1F;
constexpr float leastPan = 0.1F;
constexpr float leastDrag = 2;  ///< Pixels.

constexpr float turnRate = 20;
constexpr float panGain = 0.6F;
constexpr float roofReach = 30;

/// How far ahead of a drag the ground is probed, in steps of the drag.
constexpr float floorLead = 4;
constexpr float roofLead = 2;

/// What the tutorial counts of the way that the view was dragged.
constexpr float practiceShare = 0.1F;

// A mouse stands in for fingers with less travel than they have: a wheel notch pinches 26 px, so that all the way in
// and back out counts about 85, and a drag from the first view stops counting where the pan meets the floor's edge,
// after about 6. The tutorial's camera practice counts the mouse's zoom and pan up by these, so that zooming all the
// way in and back out, or one drag across half the window in any direction, is practice enough; the view itself moves
// as it does for fingers. Turning needs no help: a right-button drag of a third of a turn already counts enough.
constexpr float mouseZoomPractice = 1.5F;
constexpr float mousePanPractice = 2.5F;

float MousePractice(float gain) { return Input::TouchesFromMouse() ? gain : 1.0F; }

/// Anticlockwise on the screen is positive.
float SignedAngle(const Vec2& from, const Vec2& to) {
  const Vec3 a{from, 0};
  const Vec3 b{to, 0};
  return cross(a, b).z < 0 ? -AngleBetween(a, b) : AngleBetween(a, b);
}

}  // namespace

void CameraManager::SteerByGestures() {
  // A new press catches a view that is still coasting, so that it can be dragged at once.
  if (Input::GetMouseButtonDown(0) && Input::touchCount < 2) {
    zooming = rotateing = false;
    deltaZoom = deltaRotate = 0;
  }
  const TutorialManager& tutorial = *SC::tutorialManager;
  if (tutorial.CanZoom()) {
    PitchZoom();
  } else {
    zooming = false;
  }
  if (tutorial.CanRotate()) {
    Rotate();
  } else {
    rotateing = false;
  }
  if (!GlobalVariables::clickedOnGUI && !zooming && !rotateing && tutorial.CanMove()) {
    Move();
  } else {
    StopPan();
  }
}

void CameraManager::PitchZoom() {
  if (Input::touchCount == 0) rotateing = zooming = false;
  if (Input::touchCount == 2) {
    const Touch first = Input::GetTouch(0);
    const Touch second = Input::GetTouch(1);
    const float before = distance(first.position - first.deltaPosition, second.position - second.deltaPosition);
    zooming = true;
    deltaZoom = (before - distance(first.position, second.position)) * multiplierForScrennSpace * zoomSpeed;
    SC::tutorialManager->CheckFinishZoomTut(std::abs(deltaZoom) * MousePractice(mouseZoomPractice));
  }
  if (std::abs(deltaZoom) > leastZoom) {
    zooming = true;
    mainCamera->fieldOfView = std::clamp(mainCamera->fieldOfView + deltaZoom, minZoom, maxZoom);
  }
  deltaZoom *= inertia;
}

void CameraManager::Rotate() {
  if (lookFromTop) return;
  if (Input::touchCount == 0) rotateing = false;
  if (Input::touchCount == 2) {
    FollowTwist({Input::GetTouch(0).position, Input::GetTouch(1).position});
  } else {
    intitRotate = true;
  }
  if (std::abs(deltaRotate) > leastTurn) {
    const Quat target = FromEuler({0, cameraHolder->LocalEuler().y + deltaRotate, 0});
    cameraHolder->SetLocalRotation(Eased(cameraHolder->LocalRotation(), target, turnRate));
    rotationBeforeEdit = cameraHolder->LocalEuler();
    finishFocus = false;
  }
  deltaRotate *= inertia;
}

void CameraManager::FollowTwist(const std::array<Vec2, 2>& fingers) {
  rotateing = true;
  if (std::exchange(intitRotate, false)) {
    prevTuchPositions = fingers;
    ceneterTouch = (fingers[0] + fingers[1]) / 2.0F;
  }
  for (std::size_t finger = 0; finger < fingers.size(); ++finger) {
    const float angle = SignedAngle(ceneterTouch - prevTuchPositions[finger], ceneterTouch - fingers[finger]);
    deltaRotate += angle * rotationSpeed * multiplierForScrennSpace;
  }
  prevTuchPositions = fingers;
  SC::tutorialManager->CheckFinishRotateTut(std::abs(deltaRotate));
}

void CameraManager::Move() {
  const bool held = Input::GetMouseButton(0) && Input::touchCount != 2;
  if (Input::GetMouseButtonDown(0)) StopPan();
  const bool dragged = held && FollowDrag();
  if (!held) moveing = false;

  // The shop coasts only once it is let go: under a resting pointer it rests too.
  if (length(deltaPosition) <= leastPan) {
    deltaPosition = {};
  } else if ((dragged || !held) && HitFloor()) {
    cameraHolder->SetPosition(cameraHolder->Position() + deltaPosition);
  }
  deltaPosition *= inertia;
}

void CameraManager::StopPan() {
  lastMousePosition = previousMousePosition = Input::mousePosition;
  deltaPosition = {};
  moveing = false;
}

bool CameraManager::FollowDrag() {
  const Vec2 pointer = Input::mousePosition;
  previousMousePosition = lastMousePosition;
  if (distance(pointer, lastMousePosition) <= leastDrag) return false;

  lastMousePosition = pointer;
  positionToFocus.reset();
  moveing = SC::editElementManager->moveing = true;
  if (HitFloor()) {
    deltaPosition = Flattened(hit.point - cameraHolder->Position()) * panGain * multiplierForScrennSpace;
    SC::tutorialManager->CheckFinishMoveTut(length(deltaPosition) * practiceShare * MousePractice(mousePanPractice));
  }
  return true;
}

Ray CameraManager::PanRay(float factor) const {
  const Vec2 drag = lastMousePosition - previousMousePosition;
  return mainCamera->ScreenPointToRay(ViewCentre() - drag * factor * moveSpeed / mainCamera->fieldOfView);
}

bool CameraManager::HitFloor() {
  const auto floor = Physics::Raycast(PanRay(floorLead), GlobalVariables::layerFloor);
  if (floor) hit = *floor;
  return floor.has_value();
}

bool CameraManager::HitRoof() {
  const auto roof = Physics::Raycast(PanRay(roofLead), GlobalVariables::layerRoof);
  if (roof) hit = *roof;
  return roof && distance(roof->point, mainCamera->node->Position()) < roofReach;
}

}  // namespace sorvane
