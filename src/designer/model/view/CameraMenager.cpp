/*
 * Eases the stage camera's position, aim and field of view toward their targets on late frames,
 * each at its own pace. Moving in or out only sets the targets and switches the zoom panel's
 * buttons; the motion follows over the next frames. The current part and accessory are shared
 * globals, so a change to them elsewhere shifts the aim without a call here.
 */
#include "designer/model/view/CameraMenager.h"

#include "designer/DesignerScene.h"
#include "designer/interface/MenuMenager.h"
#include "designer/interface/carousel/ScrollMenager.h"
#include "designer/model/DesignerGlobals.h"
#include "designer/model/Keys.h"
#include "designer/model/accessories/AccessoriesMenager.h"
#include "engine/scene/Time.h"

namespace sorvane::Kestrova {
namespace {

using namespace GlobalVariables;

constexpr float aimRate = 5;
constexpr float zoomRate = 10;

// Near enough to stop.
constexpr float closePosition = 0.01F;
constexpr float closeAim = 0.00003F;
constexpr float closeAngle = 0.2F;

}  // namespace

Ref<Camera> StageCamera() { return OnStage("CameraHolder/3DCamera")->Get<Camera>(); }

void CameraMenager::OnStart() {
  ResetCameraPoistion();
  // The belt gives LookAt something to aim at from the first frame and keeps Zoom at the wide
  // angle.
  typeOfDressPart = Keys::belts;
  OnCanvas("SelectModels/ZoomPanel/ZoomOut")->SetActive(false);
  OnCanvas("SelectModels/ZoomPanel/TurnToPart")->SetActive(false);
}

void CameraMenager::SetEndPosition(const std::string& key) {
  if (cameraPositions.contains(key)) endPosition = cameraPositions.at(key);
}

void CameraMenager::ResetCameraPoistion() { SetEndPosition(Keys::startPosition); }

void CameraMenager::SetMovedIn(bool in) {
  moveIn = in;
  OnCanvas("SelectModels/ZoomPanel/ZoomOut")->SetActive(in);
  OnCanvas("SelectModels/ZoomPanel/ZoomIn")->SetActive(!in);
  OnCanvas("SelectModels/ZoomPanel/TurnToPart")->SetActive(in);
  OnCanvas("SelectModels/ZoomPanel/ResetView")->SetActive(!in);
  Manager<MenuMenager>()->RefreshWholeFigureControls();
}

void CameraMenager::MoveCameraIn() {
  SetEndPosition(typeOfDressPart);
  SetMovedIn(true);
}

void CameraMenager::MoveCameraOut() {
  currentAccessories = nullptr;
  // The carousel is refreshed and closed while no part or accessory is current; the belt is named
  // only after that.
  typeOfDressPart.clear();
  typeOfAccessories.clear();
  Manager<AccessoriesMenager>()->ClearAccForInstantiate();
  Carousel()->ChangeSelectionOnMap();
  Carousel()->OpenScroll(false);

  // The whole figure is aimed at by its belt.
  typeOfDressPart = Keys::belts;
  ResetCameraPoistion();
  zoomIn = false;
  Manager<MenuMenager>()->HideAddAccessoriesEditMaterial(true);
  SetMovedIn(false);
}

Ref<Node> CameraMenager::ReturnLookAtHolder(const std::string& key) {
  if (key == Keys::bottoms) return OnStage("LookAtHolder/LookAtBottom");
  if (key == Keys::tops) return OnStage("LookAtHolder/LookAtTop");
  if (key == Keys::belts) return OnStage("LookAtHolder/LookAtBelt");
  return Keys::IsSleeve(key) ? OnStage("LookAtHolder/LookAtSleeves") : nullptr;
}

// The camera moves before it is aimed, so the aim is taken from this frame's position.
void CameraMenager::OnLateFrame() {
  MoveCamera();
  LookAt();
  Zoom();
}

void CameraMenager::MoveCamera() {
  const Ref<Node> camera = StageCamera()->node;
  shifting = distance(camera->LocalPosition(), endPosition) > closePosition;
  if (shifting)
    camera->SetLocalPosition(Lerp(camera->LocalPosition(), endPosition, animCurve.Evaluate(2 * Time::frame)));
}

void CameraMenager::LookAt() {
  // While an operation on the selected accessory is under way the aim is left alone, so the view
  // does not turn with the accessory.
  if (currentAccessories && !Manager<AccessoriesMenager>()->typeOfOperation.empty()) return;
  const Ref<Node> aim = currentAccessories ? currentAccessories->refToModel : ReturnLookAtHolder(typeOfDressPart);
  if (!aim) return;
  if (distance(currentLookAt, aim->Position()) > closeAim)
    currentLookAt = Lerp(currentLookAt, aim->Position(), aimRate * Time::frame);
  // Runs even when the aim point has settled, because the camera itself may still be moving.
  StageCamera()->node->LookAt(currentLookAt);
}

void CameraMenager::Zoom() const {
  float& angle = StageCamera()->fieldOfView;
  // The belt also stands for the whole figure, so it keeps the wide angle even when zoomIn is set.
  const float wanted = zoomIn && typeOfDressPart != Keys::belts ? endFOV : startFOV;
  // At 60 frames a second each step covers a sixth of the rest: from 65 toward 42 the first gives
  // about 61.2. Within 0.2 degrees it snaps to the target.
  angle = std::abs(angle - wanted) > closeAngle ? Lerp(angle, wanted, zoomRate * Time::frame) : wanted;
}

}  // namespace sorvane::Kestrova
