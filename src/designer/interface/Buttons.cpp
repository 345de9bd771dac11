// Which of the designer's buttons are shown and marked.

#include "designer/DesignerScene.h"
#include "designer/interface/MenuMenager.h"
#include "designer/interface/carousel/ScrollMenager.h"
#include "designer/model/DesignerGlobals.h"
#include "designer/model/Keys.h"
#include "designer/model/export/ModelMenager.h"
#include "designer/model/view/CameraMenager.h"

namespace sorvane::Kestrova {
namespace {

using GlobalVariables::dress;

// Both helpers put a fixed prefix before the path, so callers name only what lies below it.
Ref<Node> InBottomMenu(const std::string& path) { return OnCanvas("OtherPartsOfMenu/BottomMenu/" + path); }
Ref<Node> InAccessoryTools(const std::string& path) {
  return OnCanvas("EditAccessories/Controls/EditAccessories/" + path);
}

/// "Rotate" or "Scale".
void ShowMode(const std::string& mode, bool show) {
  // For "Rotate" this switches "MeasureRotate", and shows either "Selected" or "Deselected" below
  // "RotateAccessories". The scene's node names have to keep to this pattern for both modes.
  InAccessoryTools("Measure" + mode)->SetActive(show);
  InAccessoryTools(mode + "Accessories/Selected")->SetActive(show);
  InAccessoryTools(mode + "Accessories/Deselected")->SetActive(!show);
}

}  // namespace

// The panel alone is not enough, since "SelectModels" can be up while the camera is still close to
// a part.
bool MenuMenager::ShowsWholeFigure() const { return Shows("SelectModels") && Manager<CameraMenager>()->MovedOut(); }

// Neither a picture nor the spinner may have the arrows in it.
void MenuMenager::RefreshArrowsToRotate() const {
  // The overlay's animator bool doubles as the loading state; HideLoading is what writes it.
  const bool loading = OnCanvas("Loading")->Get<Animator>()->GetBool("IsOpen");
  OnStage("Model/ArrowsForRotate")
      ->SetActive(ShowsWholeFigure() && !loading && !Manager<ModelMenager>()->creatingTexture);
}

// ShowMenu calls this after it has replaced CurrentMenu, because ShowsWholeFigure looks at the
// panel that is up.
void MenuMenager::RefreshWholeFigureControls() const {
  RefreshArrowsToRotate();
  HideShareDesignBtn(!ShowsWholeFigure());
}

void MenuMenager::HideLoading(bool hide) const {
  const Ref<Animator> overlay = OnCanvas("Loading")->Get<Animator>();
  // "IsOpen" is the opposite of `hide`, so being equal to `!hide` means the overlay is already as
  // wanted. Hiding a closed one compares false with false and returns.
  if (overlay->GetBool("IsOpen") == !hide) return;
  overlay->SetBool("IsOpen", !hide);
  // Has to follow SetBool, because it reads "IsOpen" back to decide about the arrows.
  RefreshArrowsToRotate();
}

void MenuMenager::OpenTileHolder(bool open, int setTile) const {
  const Ref<Node> editor = ScrollMenager::MaterialEditor();
  editor->Get<Animator>()->SetBool("MoveLeft", open);
  if (setTile != -1) editor->Find("Holder/Slider")->Get<Slider>()->SetValue(static_cast<float>(setTile));
}

void MenuMenager::ChangeSelectionOnButtons(const std::string& typeOfButton) const {
  // Text that names some other kind leaves the marks as they are. Empty text gets past this test
  // and then equals neither kind, which clears both marks.
  if (!typeOfButton.empty() && !Keys::IsAccessory(typeOfButton)) return;
  // Both panels have a button for each kind, and they are marked together, whichever panel is up.
  // The mark is found by position, as the first child of the button's first child, so reordering
  // those nodes in the scene would switch the wrong one.
  for (const char* group : {"SelectModels/AddAccessoriesEditMaterial", "AddAccessories/ChooseTypeOfAccessories"}) {
    for (const std::string& kind : {Keys::rhinestones, Keys::ribbons}) {
      OnCanvas(group)->Find(kind)->Child(0)->Child(0)->SetActive(kind == typeOfButton);
    }
  }
}

void MenuMenager::DisableLeftRightSleeveButtons() const {
  // Without a top there is nothing to ask which sleeves are allowed, so the buttons keep their
  // last state.
  if (!dress->dressTop) return;
  for (const std::string& side : {Keys::leftSleeves, Keys::rightSleeves}) {
    OnCanvas("SelectModels/DressMap/Holder/" + side)->Get<Image>()->SetEnabled(dress->dressTop->Allows(side));
  }
}

Ref<Slider> MenuMenager::MeasureRotateSlider() const { return InAccessoryTools("MeasureRotate")->Get<Slider>(); }
Ref<Slider> MenuMenager::MeasureScaleSlider() const { return InAccessoryTools("MeasureScale")->Get<Slider>(); }

// Turning one mode on turns the other off, so the two sliders are not up together. Turning a mode
// off leaves the other alone, which is why DeselectRotateScaleAcc needs both calls.
void MenuMenager::SelectRotateAcc(bool show) const {
  ShowMode("Rotate", show);
  if (show) ShowMode("Scale", false);
}

void MenuMenager::SelectScaleAcc(bool show) const {
  ShowMode("Scale", show);
  if (show) ShowMode("Rotate", false);
}

void MenuMenager::DeselectRotateScaleAcc() const {
  SelectRotateAcc(false);
  SelectScaleAcc(false);
}

// The flag goes to one call as it is and to the other negated, so one of the two buttons shows and
// the other does not. Both measuring modes are closed as well.
void MenuMenager::ShowButtonsFor(const Accessories& accessory) const {
  HideMaterialButtonAccEdit(accessory.isRhinestone);
  HideChangeColorofAccButton(!accessory.isRhinestone);
  DeselectRotateScaleAcc();
}

void MenuMenager::AddNewAccessories(bool chooseTypeOfAccessories) const {
  HideAddAccessoriesEditMaterial(!chooseTypeOfAccessories);
  // This flips the controls instead of setting them, so a second call would undo the first, unlike
  // the Hide methods.
  PlayStopAnimation(*controlsAnimator);
  Carousel()->OpenScroll(true);
}

// Copying and resetting belong to the same group, so each refresh of the whole-figure controls
// overrides what their own Hide methods have set.
void MenuMenager::HideShareDesignBtn(bool hide) const {
  HideCopyModelsBtn(hide);
  HideResetDesignBtn(hide);
  for (const char* button : {"ShareDesignHolder/ShareDesignBtn", "SaveDesignHolder/SaveDesignBtn", "OrderBtn"}) {
    InBottomMenu(button)->SetActive(!hide);
  }
}

void MenuMenager::HideCopyModelsBtn(bool hide) const { InBottomMenu("CopyMaterials")->SetActive(!hide); }
void MenuMenager::HideResetDesignBtn(bool hide) const { InBottomMenu("ResetDesign")->SetActive(!hide); }
void MenuMenager::HideMetchSleeves(bool hide) const { InBottomMenu("MatchSleeves")->SetActive(!hide); }
void MenuMenager::HideBottomMenu(bool hide) const { OnCanvas("OtherPartsOfMenu/BottomMenu")->SetActive(!hide); }
void MenuMenager::HideMaterialButtonAccEdit(bool hide) const { InAccessoryTools("EditMaterial")->SetActive(!hide); }
void MenuMenager::HideChangeColorofAccButton(bool hide) const { InAccessoryTools("ChangeColor")->SetActive(!hide); }
// Blur is a setting of the stage camera and not a node, so it is assigned here.
void MenuMenager::HideBlur(bool hide) const { StageCamera()->blur = !hide; }

// Goes through the animator and not SetActive, so the node stays active while it is closed.
void MenuMenager::HideAddAccessoriesEditMaterial(bool hide) const {
  OnCanvas("SelectModels/AddAccessoriesEditMaterial")->Get<Animator>()->SetBool("IsOpen", !hide);
}

void MenuMenager::HideNextPreviousAcc(bool hide) const {
  for (const char* button : {"NextAccessories", "PreviousAccessories"}) {
    OnCanvas("EditAccessories/Controls/MoveControls")->Find(button)->SetActive(!hide);
  }
}

}  // namespace sorvane::Kestrova
