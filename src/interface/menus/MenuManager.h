#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "interface/menus/AnimatorState.h"
#include "interface/menus/Menu.h"

namespace sorvane {

class Animator;
class Text;

/// Places in `LanguageManager::messages`.
namespace Message {
inline constexpr int deliveryIsHere = 0;
inline constexpr int designFinished = 1;
inline constexpr int noFreeRacks = 2;
inline constexpr int questFinished = 3;
inline constexpr int needMirrors = 4;
inline constexpr int needCashRegisters = 5;
inline constexpr int needDressingRooms = 6;
inline constexpr int noClothesOnRacks = 8;
inline constexpr int noFreeSlots = 9;
}  // namespace Message

/// The shop's interface controller: menus, scroll panels, side buttons, alerts, rack arrows and the back key.
class MenuManager final : public Component {
 public:
  Ref<Menu> firstMenuToShow;
  Ref<Menu> inGameMenu;
  Ref<Menu> onTopMenu;
  Ref<Menu> transferMoneyMenu;
  Ref<Menu> popUpBuyGems;
  Ref<Menu> levelUpMenu;
  Ref<Menu> screenShotMenu;
  Ref<Menu> textSareMenu;
  Ref<Menu> changeClothes;
  Ref<Menu> questMenu;
  Ref<Menu> settingsMenu;
  Ref<Menu> dailyRewardMenu;
  Ref<Menu> currentMenu;

  /// The pop-up panels, as the back key sees them.
  Ref<Menu> infoPopUpBoss;
  Ref<Menu> infoPopUpDelivery;
  Ref<Menu> infoPopChangeMaterial;
  Ref<Menu> infoPopSkipWaiting;

  /// The side buttons. The animator has the bools "Open" (all), "Category", "Design", "Order" and "Quest".
  Ref<Node> tryClothesBtn;
  Ref<Node> storageBtn;
  Ref<Node> questsBtn;
  Ref<Node> insertElementBtn;
  Ref<Animator> sideBtnsAnimator;
  Ref<Animator> questFinishedAnim;

  /// The building editor's buttons; their group has an animator with the bool "Open".
  Ref<Node> editElementBtns;
  Ref<Node> editElementRotateBtn;
  Ref<Node> editElementDeleteBtn;
  Ref<Node> editElementColorAllBtn;

  std::vector<Ref<Node>> disabledObjects;  ///< Deactivated at creation.
  std::vector<Ref<Node>> testBtns;         ///< Hidden at the start.

  /// The scroll panels, each with an animator that has the bool "Open" and a child "ScrollRect".
  Ref<Node> elementCategoryScroll;
  Ref<Node> elementScroll;
  Ref<Node> ordersCategoryScroll;
  Ref<Node> ordersScroll;
  Ref<Node> orderedClothesScroll;
  Ref<Node> rackBtnInScroll;

  /// Lists that come and go with their menus.
  Ref<Node> ordersCategoryScrollChangeClothes;
  Ref<Node> ordersScrollChangeClothes;
  Ref<Node> levelUpScroll;

  /// The scroll panel last opened or closed, its name, and which of the two it was.
  Ref<Node> previousScroll;
  std::string lastOpenedScroll;
  bool openedScroll = false;

  Ref<Animator> alertAnim;
  Ref<Text> textOfAlert;

  /// The text inside the share panel's input field.
  Ref<Node> shareTextInputField;

  /// The button that earns a gem for a video.
  Ref<Node> watchVideoAddGem;
  /// What the next rewarded video pays: a free skip, else a gem.
  bool skipWaiting = false;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  /// Closes the current menu and opens this one in its place.
  void ShowMenu(const Ref<Menu>& menu);
  /// Leaves the current menu open. The shops, the picture and the settings wait for the end of the tutorial.
  void ShowMenuOnTop(const Ref<Menu>& menu);
  void CloseMenu(const Ref<Menu>& menu);
  /// Closes it as the back key does: the side buttons that made way for it come back, unless a list or the editor has
  /// their place.
  void LeaveMenu(const Ref<Menu>& menu);
  void CloseCurrentMenu();
  void ShowLevelUpPopUp();

  /// The back key: closes one thing, or leaves the game when nothing is open.
  void ShowPreviousMenu();

  // One scroll panel is open at a time.

  void OpenElementCategoryScroll(bool open);
  void OpenElementScroll(bool open);
  void OpenOrdersCategoryScroll(bool open);
  void OpenOrdersScroll(bool open);
  void OpenOrderedClothesScroll(bool open);
  void CloseCurrentScroll();
  void ShowPreviousScroll();
  /// Opens again the panel that the last open operation opened, unless one closed it since. No control calls it: a
  /// panel is shut without that record only when the player backs out of it or another panel takes its place, and
  /// then its own button or the panel in front leads back; after placing a piece `ShowPreviousScroll` brings the list
  /// back. A button for it would only undo the player's own back.
  void OpenLastScroll();
  /// Closes the open scroll panel and undoes what came with it: tint, grid, top view and hidden side buttons.
  void LeaveScroll();

  /// During the tutorial the buttons come back as the tutorial had revealed them.
  void ShowAllButtonsInIngameMenu(bool show);
  void ShowElCategoryBtnInIngameMenu(bool show) { ShowSideButton("Category", show); }
  void ShowDesignClothesInIngameMenu(bool show) { ShowSideButton("Design", show); }
  void ShowQuestBtnInIngameMenu(bool show) { ShowSideButton("Quest", show); }
  void ShowOrderBtnInIngameMenu(bool show) { ShowSideButton("Order", show); }
  void ClickedOnCategoryBtn();
  void ShowUpperFloor(bool upper);
  void ShowTestBtns(bool show);

  void ShowEditElementBtns(bool show);
  void ShowEditElementRotateBtn(bool show);
  void ShowEditElementDeleteBtn(bool show);
  void ShowEditElementColorAllBtn(bool show);

  /// Dropped when an alert with the same message, or the same comment, is waiting. The newest is shown first.
  void ShowAlertWithMessageAndComment(int idOfMessage, const std::string& comment);
  void ShowAlertWithMessage(int idOfMessage) { ShowAlertWithMessageAndComment(idOfMessage, ""); }
  /// The strip is out of sight, so the next alert may come.
  void StartAlert() { stopAlert = false; }

  /// Marks the racks that can take the order waiting for one.
  void ShowArrowsOnRacks(bool show);
  void HideArrowsOnRacks();

  void StartCmsAction(const std::string& action);
  /// Asks whether a rewarded video is ready; the answer switches the two video buttons.
  void LoadVideo();
  void SkipWaitingAddGem(bool skip);
  void OfferVideo(bool offer);
  void ShowAddGemsBtn(bool show);
  bool AddGemsBtnEnabled() const;
  void AddGem();
  void RateApp();

 private:
  struct Alert {
    int idOfMessage = 0;
    std::string comment;
  };

  void SwitchScroll(const Ref<Node>& panel, bool open);
  void RecordScroll(std::string_view name, bool open);
  void ShowSideButton(std::string_view parameter, bool show);
  void KeepTutorialButtons(bool show);
  bool CloseTopmostPanel();
  /// A list or the building editor has the place of the side buttons, which wait for it to close.
  bool ListOrEditorOpen() const;
  void UpdateAlert();
  Routine CloseAlertAfterSec(float sec);
  void LoadVideoInoke();
  Routine OpenUrl(std::string url);

  std::vector<Alert> waitingAlerts;
  bool stopAlert = false;
  std::optional<AnimatorState> animatorStateSideButtons;
};

}  // namespace sorvane
