// Selecting an accessory, and moving, turning and scaling it.

#include "designer/model/accessories/AccessoriesMenager.h"

#include "core/Input.h"
#include "designer/DesignerScene.h"
#include "designer/interface/MenuMenager.h"
#include "designer/interface/carousel/ScrollMenager.h"
#include "designer/model/DesignerGlobals.h"
#include "designer/model/accessories/DescriptionForAccessories.h"
#include "designer/model/materials/MaterialMenager.h"
#include "designer/model/view/CameraMenager.h"
#include "designer/model/view/RotationOfModel.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"

namespace sorvane::Kestrova {
namespace {

using namespace GlobalVariables;

// The move control: how far its knob shows from the middle, how much of that the accessory follows, and its way home.
constexpr float knobReach = 120;
constexpr float knobGain = 0.9F;
// Per second: each frame takes this rate times the frame time off the knob's remaining distance.
constexpr float knobReturnRate = 2;
constexpr float knobAtRest = 0.1F;

/// Toward the camera, so that the dress never cuts it.
constexpr float ringLift = 0.2F;

Ref<UiRect> MoveControlPart(const std::string& name) {
  return OnCanvas("EditAccessories/Controls/MoveControls/" + name)->Get<UiRect>();
}

Ref<Animator> RingAnimator() { return Turntable()->Find("SelectionRingHolder/SelectionRing")->Get<Animator>(); }

/// One that the dress hides does not count.
AccessoryPtr AccessoryAt(const Vec2& screenPoint) {
  // The dress parts are in the mask so that they stop the ray. A part in front is then the hit,
  // and having no description it yields null.
  const LayerMask layers = MaskOf(DesignerLayers::accessory) | MaskOf(DesignerLayers::part);
  const auto hit = Physics::Raycast(StageCamera()->ScreenPointToRay(screenPoint), layers);
  const Ref<DescriptionForAccessories> description = hit ? hit->node->Get<DescriptionForAccessories>() : nullptr;
  return description ? description->Described() : nullptr;
}

}  // namespace

// The order matters: taps settle the selection first, the running operation then moves the
// accessory, a release over an overlap starts the snap back, and the ring comes last so that it
// follows the final position of this frame.
void AccessoriesMenager::OnFrame() {
  SelectByTap();
  PlaceByTap();
  RunOperation();
  if (currentAccessories) Manager<CameraMenager>()->zoomIn = true;
  if (Input::GetMouseButtonUp(0) && currentAccessories && currentAccessories->stopMove) snapping = currentAccessories;
  SnapBack();
  PlaceSelectionRing();
}

void AccessoriesMenager::SelectByTap() {
  if (Input::GetMouseButtonDown(0)) {
    // No accessory is picked through the interface, outside the model menu, or while another waits
    // to be placed.
    const bool selects =
        !clickedOnGUI && Manager<MenuMenager>()->Shows("SelectModels") && !dress->currentAccesoriesForPlaceing;
    selectedAccessories = selects ? AccessoryAt(Input::mousePosition) : nullptr;
    lastMousePostion = Input::mousePosition;
  }
  if (!Input::GetMouseButtonUp(0)) return;
  // A tap counts when the pointer is released exactly where it was pressed, so a drag that began
  // on an accessory does not select it. The exchange clears the candidate either way.
  const AccessoryPtr tapped = std::exchange(selectedAccessories, nullptr);
  if (!tapped || !tapped->refToModel || Vec2(Input::mousePosition) != lastMousePostion) return;
  Select(tapped);
  OpenEditor();
}

void AccessoriesMenager::Select(const AccessoryPtr& accessory) const {
  // The globals are set first because the calls below take no accessory of their own or read the
  // part's name from them.
  currentAccessories = accessory;
  typeOfAccessories = accessory->Kind();
  typeOfDressPart = accessory->placedOnDressPart;
  Manager<CameraMenager>()->SetEndPosition(typeOfDressPart);
  Manager<RotationOfModel>()->RotateModelToCurrentAccessories();
  Manager<MenuMenager>()->ShowButtonsFor(*accessory);
  Manager<MaterialMenager>()->ClickedOfMaterial(accessory->refToMaterial, accessory->isRhinestone, "");
  if (!accessory->stopMove) accessory->refToModel->Get<ClipPlayer>()->Play("SelectAccessories");
}

void AccessoriesMenager::OpenEditor() const {
  const Ref<MenuMenager> menus = Manager<MenuMenager>();
  Carousel()->OpenScroll(false);
  menus->ShowMenu("EditAccessories");
  menus->HideAddAccessoriesEditMaterial(true);
  menus->HideNextPreviousAcc(dress->lisOfAccessories.size() < 2);
  menus->ShowButtonsFor(*currentAccessories);
}

void AccessoriesMenager::Step(int direction) {
  const int count = static_cast<int>(dress->lisOfAccessories.size());
  // An empty list would make the remainder below divide by zero.
  if (count == 0 || Manager<MaterialMenager>()->animateMaterial) return;
  const int index = currentAccessories ? dress->ReturnIndexForAccessories(currentAccessories->refToModel->name) : 0;
  // Adding the count keeps a step back from going negative: from index 0 of 4, a step of -1 gives
  // (0 - 1 + 4) % 4 = 3.
  Select(dress->lisOfAccessories.at((index + direction + count) % count));
  RingAnimator()->SetTrigger("Click");
}

void AccessoriesMenager::SetTypeOfOperation(const std::string& operation) {
  if (!currentAccessories) return;
  const Ref<MenuMenager> menus = Manager<MenuMenager>();
  if (operation == "Scale") {
    menus->MeasureScaleSlider()->SetValueSilently(currentAccessories->scale);
    menus->SelectScaleAcc(true);
  } else if (operation == "Rotate") {
    // The slider takes over the accessory's turn first. RunOperation applies the slider's value
    // every frame, so one left from another accessory would turn this one at once.
    menus->MeasureRotateSlider()->SetValueSilently(currentAccessories->rotationZ);
    menus->SelectRotateAcc(true);
  }
  // typeOfOperation is cleared when the pointer leaves the interface, while currentTypeOfOperation
  // stays, so that SnapBack still knows what to undo after the release.
  typeOfOperation = currentTypeOfOperation = operation;
}

void AccessoriesMenager::ScaleCurrentAccess(float scale) const {
  if (!currentAccessories) return;
  // Remembered before the change, so that a size which causes an overlap has an earlier one to
  // return to.
  currentAccessories->SetLastScale();
  currentAccessories->Resize(scale);
}

void AccessoriesMenager::RunOperation() {
  if (!clickedOnGUI || !currentAccessories) typeOfOperation.clear();
  if (typeOfOperation == "Rotate") {
    currentAccessories->SetLastRotation();
    currentAccessories->Turn(Manager<MenuMenager>()->MeasureRotateSlider()->Value());
  } else if (typeOfOperation == "Move") {
    FollowMoveControl();
  } else if (typeOfOperation.empty()) {
    ReturnMoveControl();
  }
}

// The camera keeps the selected accessory in the middle of the screen, and rests while the knob is held.
void AccessoriesMenager::FollowMoveControl() {
  focusAccessory = false;
  const Ref<UiRect> holder = MoveControlPart("MoveControlHolder");
  holder->node->SetPosition(Input::mousePosition);
  // With the holder moved to the pointer, its anchored position is the pull in canvas units.
  const Vec2 pull = holder->AnchoredPosition();
  // The scale factor turns canvas units into pixels: a pull of 100 at factor 2 aims 100 * 0.9 * 2
  // = 180 pixels from the middle of the screen.
  MoveAccessories(Screen::Size() * 0.5F + pull * knobGain * OnCanvas("")->Get<Canvas>()->ScaleFactor());
  // Only the knob stops at its reach. A pull of 200 shows it at 120, while the accessory still
  // follows the full 200.
  MoveControlPart("MoveControl")->SetAnchoredPosition(Normalized(pull) * std::min(length(pull), knobReach));
}

void AccessoriesMenager::ReturnMoveControl() {
  // The exchange makes this run once, in the first frame after the knob is let go, and turns the
  // camera's focus back on.
  if (!std::exchange(focusAccessory, true)) Manager<RotationOfModel>()->RotateModelToCurrentAccessories();
  const Ref<UiRect> knob = MoveControlPart("MoveControl");
  const Vec2 away = knob->AnchoredPosition();
  if (length(away) > knobAtRest) knob->SetAnchoredPosition(Lerp(away, Vec2{}, knobReturnRate * Time::frame));
}

void AccessoriesMenager::SnapBack() {
  const Ref<RotationOfModel> turner = Manager<RotationOfModel>();
  turner->disableRotateForAcc = SnappingBack();
  if (!snapping) return;

  // Stays true when the node is gone or no operation was chosen, so the snap back ends in the same
  // frame instead of waiting forever.
  bool arrived = true;
  if (snapping->refToModel && currentTypeOfOperation == "Rotate") arrived = snapping->ReturnToModelLastRot();
  if (snapping->refToModel && currentTypeOfOperation == "Scale") arrived = snapping->ReturnToModelLastScale();
  if (snapping->refToModel && currentTypeOfOperation == "Move") {
    // Position and tilt are both stepped each frame. Joining the two calls directly with && would
    // hold the tilt back until the position had arrived.
    const bool inPlace = snapping->ReturnToModelLastPosition();
    arrived = snapping->ReturnToModelLastGlobalRot() && inPlace;
  }
  if (!arrived) return;
  snapping = nullptr;
  turner->disableRotateForAcc = false;
  // The figure turns to the accessory after it has settled, as its place may have changed during
  // the glide.
  turner->RotateModelToCurrentAccessories();
}

void AccessoriesMenager::PlaceSelectionRing() const {
  const Ref<Animator> ring = RingAnimator();
  // Set before the return, so that the ring also closes when nothing is selected.
  ring->SetBool("IsOpen", currentAccessories != nullptr);
  if (!currentAccessories) return;
  const Ref<Node> holder = ring->node->Parent();
  const Vec3 position = currentAccessories->refToModel->Position();
  holder->SetRotation(LookRotation(position - StageCamera()->node->Position()));
  // Forward points from the camera to the accessory, so subtracting it lifts the ring toward the
  // viewer.
  holder->SetPosition(position - holder->Forward() * ringLift);
  holder->SetLocalScale(Vec3{currentAccessories->scale});
}

}  // namespace sorvane::Kestrova
