#pragma once

#include <string>
#include <vector>

#include "designer/interface/Menu.h"
#include "designer/interface/Messages.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Slider.h"

namespace sorvane::Kestrova {

struct Accessories;

/// Switches the designer's panels, walks back through them, shows its messages, and shows and hides its buttons. It
/// loads the catalogues when it is created.
class MenuMenager final : public Component {
 public:
  /// The panel that is up; in the scene, the first.
  Ref<Menu> CurrentMenu;

  /// Shows the nodes tagged "DebugMode": the ids on cards and buttons, and the frame rate.
  bool DEBUG_MODE = false;

  Ref<Animator> popupAnimator;
  Ref<Animator> controlsAnimator;
  Ref<Node> finishChangingBtn;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  bool Shows(std::string_view panel) const { return CurrentMenu->node->name == panel; }

  /// By its name below "Canvas". The first visit to a material editor shows the tutorial in its place.
  void ShowMenu(const std::string& panel);
  void BackToLastMenu();
  void SetBackMenuForTutorial();

  // Messages.
  void ShowAlert(int messageID);
  void AlertClickOk(bool ok);
  void ShowMessageOnPopup(int message);
  void DisablePopUp() const { popupAnimator->SetBool("IsOpen", false); }
  void HideLoading(bool hide) const;

  /// The arrows around her feet and the buttons for the whole design show only with the whole figure; the arrows
  /// not under the spinner either.
  void RefreshWholeFigureControls() const;
  void RefreshArrowsToRotate() const;

  /// Slides the tile slider in or out, and sets it unless `setTile` is -1.
  void OpenTileHolder(bool open, int setTile) const;

  /// Marks the buttons of one kind of accessory, or for the empty text none.
  void ChangeSelectionOnButtons(const std::string& typeOfButton) const;
  void DisableLeftRightSleeveButtons() const;

  // The accessory editor.
  Ref<Slider> MeasureRotateSlider() const;
  Ref<Slider> MeasureScaleSlider() const;
  void SelectRotateAcc(bool show) const;
  void SelectScaleAcc(bool show) const;
  void DeselectRotateScaleAcc() const;
  /// A rhinestone has a colour and a ribbon a material.
  void ShowButtonsFor(const Accessories& accessory) const;
  void AddNewAccessories(bool chooseTypeOfAccessories) const;

  void HideShareDesignBtn(bool hide) const;
  void HideCopyModelsBtn(bool hide) const;
  void HideResetDesignBtn(bool hide) const;
  void HideMetchSleeves(bool hide) const;
  void HideAddAccessoriesEditMaterial(bool hide) const;
  void HideNextPreviousAcc(bool hide) const;
  void HideMaterialButtonAccEdit(bool hide) const;
  void HideChangeColorofAccButton(bool hide) const;
  void HideBottomMenu(bool hide) const;
  void HideFinishChangingBtnButtons(bool hide) const { finishChangingBtn->SetActive(!hide); }
  void HideBlur(bool hide) const;

  /// Flips an animator's bool "IsOpen".
  static void PlayStopAnimation(Animator& animator) { animator.SetBool("IsOpen", !animator.GetBool("IsOpen")); }

  void RateApp();
  void RemovePlayerPrefs() const;

  /// Starts an action of the host, when there is a bridge to it.
  void ShowAdd(const std::string& nameId) const;

 private:
  bool ShowsWholeFigure() const;
  void LeaveFor(const std::string& parent);
  void LeaveHint();
  void ShowIDsAndFPS(bool show);

  Ref<Menu> LastMenu;  ///< The last that was left and is no overlay.
  std::string menuAfterTutorial;
  bool openScroll = false;  ///< An overlay has closed the carousel.
  bool idsShoewed = true;
  RoutineHandle popUpTimer;
};

}  // namespace sorvane::Kestrova
