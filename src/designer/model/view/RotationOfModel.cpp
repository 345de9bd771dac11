/*
 * Turns the figure in one of three ways: easing to a view's angle, easing to the selected
 * accessory, or following a drag. Each frame first advances the easing and then reads the pointer,
 * so a drag has the last word on the yaw. The press position is kept to tell a tap, which opens a
 * part, from a drag, and tilting moves the camera's holder instead of the figure.
 */
#include "designer/model/view/RotationOfModel.h"

#include "core/Input.h"
#include "designer/DesignerScene.h"
#include "designer/interface/MenuMenager.h"
#include "designer/model/DesignerGlobals.h"
#include "designer/model/DesignerParser.h"
#include "designer/model/Keys.h"
#include "designer/model/export/ModelMenager.h"
#include "designer/model/view/CameraMenager.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"

namespace sorvane::Kestrova {
namespace {

using namespace GlobalVariables;

constexpr float highestPitch = 40;

// Degrees for each pixel of a drag, on a square screen.
constexpr float tiltGain = 0.0008F * 90;
// About 0.13 degrees.
constexpr float turnGain = 2 * 0.0871557F * 0.75F;

// A drag counts from this part of the screen's height, and of its width.
constexpr int tiltThresholdDivisor = 200;
// Integer division: a screen of 1280 by 720 gives 3 pixels for a tilt and 25 for a turn.
constexpr int turnThresholdDivisor = 50;

constexpr float viewRate = 10;
constexpr float accessoryRate = 7;
constexpr float closeToView = 0.1F;
constexpr float closeToAccessory = 0.4F;

Ref<Node> CameraHolder() { return OnStage("CameraHolder"); }

/// One frame of a turn; false once she is there.
bool TurnToward(const Quat& target, float rate, float closeDegrees) {
  const Ref<Node> turntable = Turntable();
  // The turn ends within closeDegrees of the target and does not snap the rest.
  if (AngleBetween(turntable->LocalRotation(), target) <= closeDegrees) return false;
  turntable->SetLocalRotation(Lerp(turntable->LocalRotation(), target, rate * Time::frame));
  return true;
}

}  // namespace

// Records the poses that the Reset methods return to, so it must run before anything turns or
// tilts.
void RotationOfModel::OnCreate() {
  startRotationOfRotationHolder = Turntable()->Euler();
  positionOfCamera = StageCamera()->node->Position();
  rotaionOfCamera = CameraHolder()->Euler();
  SetAngleForRotation(Keys::startPosition);
}

void RotationOfModel::ResetRotateOfModel() const { Turntable()->SetEuler(startRotationOfRotationHolder); }
void RotationOfModel::ResetPostionOfCamera() const { StageCamera()->node->SetPosition(positionOfCamera); }
void RotationOfModel::ResetRotaionOfCamera() const { CameraHolder()->SetEuler(rotaionOfCamera); }

void RotationOfModel::SetAngleForRotation(const std::string& key) {
  // An unknown key leaves a turn already under way as it is.
  if (angelsForRotation.contains(key)) angleOfModel = FromEuler({0, angelsForRotation.at(key), 0});
}

void RotationOfModel::SetAngleForRotation(float angle) {
  // Without this, RotateModelHolder would pull her back toward the old view on the next frame.
  angleOfModel.reset();
  Turntable()->SetLocalEuler({0, angle, 0});
}

void RotationOfModel::RotateDress() { SetAngleForRotation(typeOfDressPart); }

void RotationOfModel::RotateModelToCurrentAccessories() {
  if (!currentAccessories || disableRotateForAcc) return;
  const float toBack = Parser::Angle360(Flattened(-currentAccessories->refToModel->Forward()), worldForward, worldUp);
  // The target is fixed from the yaw at this moment. With a yaw of 20 and toBack at 150 she turns
  // to -10; at 180 she already stands right.
  angleToFocusAccessories = FromEuler({0, Turntable()->LocalEuler().y - (180 - toBack), 0});
  rotateToFocusAcc = true;
  // Two turns at once would pull against each other.
  angleOfModel.reset();
}

void RotationOfModel::OnFrame() {
  EaseTilt();
  RotateModelHolder();
  RotateModelHolderAcc();

  if (Input::GetMouseButtonDown(0)) {
    // A press on the interface clears the position, so dragging from there onto the stage does
    // nothing.
    lastPositionOfMouse = clickedOnGUI ? std::nullopt : std::optional<Vec2>(Input::mousePosition);
    turnedByDrag = false;
  }
  const Ref<MenuMenager> menus = Manager<MenuMenager>();
  if (!lastPositionOfMouse || menus->Shows("Load") || menus->Shows("Alert")) return;
  // A turn moves the stored position along with the pointer, so equal positions alone would not
  // prove a tap; turnedByDrag rules that case out.
  if (Input::GetMouseButtonUp(0) && !turnedByDrag && Vec2(Input::mousePosition) == *lastPositionOfMouse)
    OpenTappedPart();
  if (Input::GetMouseButton(0) && !disableBothRotations) Drag();
}

void RotationOfModel::EaseTilt() {
  if (!enableHorisontalRotate) return;
  const float pitch = CameraHolder()->Euler().x;
  // The flag clears itself once the pitch is within 0.1 degrees of the lowest.
  enableHorisontalRotate = std::abs(pitch - lowestPitch) > closeToView;
  if (enableHorisontalRotate) CameraHolder()->SetEuler({Lerp(pitch, lowestPitch, viewRate * Time::frame), 0, 0});
}

void RotationOfModel::RotateModelHolder() {
  if (angleOfModel && !TurnToward(*angleOfModel, viewRate, closeToView)) angleOfModel.reset();
}

void RotationOfModel::RotateModelHolderAcc() {
  if (!rotateToFocusAcc || disableRotateForAcc) return;
  // Losing the selection ends the turn, while disableRotateForAcc above only pauses it.
  rotateToFocusAcc = currentAccessories && TurnToward(angleToFocusAccessories, accessoryRate, closeToAccessory);
}

void RotationOfModel::OpenTappedPart() const {
  if (dress->currentAccesoriesForPlaceing || currentAccessories || !Manager<MenuMenager>()->Shows("SelectModels"))
    return;
  const Ref<Node> part = Parser::RaycastFunction(Input::mousePosition, MaskOf(DesignerLayers::part), *StageCamera());
  if (!part) return;
  // In the view of the whole figure the belt is only nominally the current part.
  const std::string& key = part->Parent()->name;
  if (key != typeOfDressPart || Manager<CameraMenager>()->MovedOut()) ModelMenager::Refresh3DSrolls(key);
}

// Only a turn moves the point that the drag is measured from, so a pointer held above or below it goes on tilting.
void RotationOfModel::Drag() {
  const Vec2 pull = Vec2(Input::mousePosition) - *lastPositionOfMouse;
  const int tiltThreshold = Screen::Height() / tiltThresholdDivisor;
  const int turnThreshold = Screen::Width() / turnThresholdDivisor;
  const float aspect = StageCamera()->Aspect();

  // Both thresholds measure the whole length of the pull, not one axis.
  if (length(pull) > static_cast<float>(tiltThreshold)) {
    rotateToFocusAcc = false;
    // Applied again on each frame that the pull lasts: 20 pixels at an aspect of 16:9 tilt by 0.81
    // degrees a frame.
    const float pitch = CameraHolder()->Euler().x - pull.y / aspect * tiltGain;
    // A pitch at or beyond a limit is dropped, not clamped, so the tilt stops just short of it.
    if (pitch > lowestPitch && pitch < highestPitch) CameraHolder()->SetEuler({pitch, 0, 0});
  }
  if (length(pull) > static_cast<float>(turnThreshold)) {
    rotateToFocusAcc = false;
    turnedByDrag = true;
    // Measuring starts afresh here, so each turn counts only the movement since the last one.
    lastPositionOfMouse = Input::mousePosition;
    SetAngleForRotation(Turntable()->LocalEuler().y - pull.x / aspect * turnGain);
  }
}

}  // namespace sorvane::Kestrova
