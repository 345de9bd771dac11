// The panels, the way back through them, and the messages.

#include "designer/interface/MenuMenager.h"

#include "core/Input.h"
#include "core/Lists.h"
#include "designer/DesignerScene.h"
#include "designer/interface/AudioMenager.h"
#include "designer/interface/Sharing.h"
#include "designer/interface/carousel/ScrollMenager.h"
#include "designer/interface/language/LanguageManager.h"
#include "designer/model/DesignerGlobals.h"
#include "designer/model/DesignerParser.h"
#include "designer/model/accessories/AccessoriesMenager.h"
#include "designer/model/export/ModelMenager.h"
#include "designer/model/view/CameraMenager.h"
#include "designer/model/view/CopyMenager.h"
#include "engine/platform/Host.h"
#include "engine/platform/Settings.h"
#include "services/StorePage.h"
#include "services/TarveskCMS.h"

namespace sorvane::Kestrova {
namespace {

using namespace GlobalVariables;
using Names = std::initializer_list<std::string_view>;

constexpr float popUpSeconds = 3;

// Fixed parents, looked up by the panel being left. From "AddAccessories" the way back is
// "EditAccessories", "SelectModels", "MainMenu", whatever way the player came. A panel without an
// entry goes back to LastMenu instead.
const std::map<std::string, std::string> previusMenu = {
    {"Load", "MainMenu"},
    {"SelectModels", "MainMenu"},
    {"CopyMenu", "SelectModels"},
    {"EditMaterialDress", "SelectModels"},
    {"EditAccessories", "SelectModels"},
    {"AddAccessories", "EditAccessories"},
    {"ChangeAccessories", "EditAccessories"},
    {"EditMaterialAccessories", "EditAccessories"},
    {"ChangeColorOfAccessories", "EditAccessories"},
};

/// These close the carousel while they are up, and are never gone back to.
bool IsOverlay(const std::string& panel) {
  return Holds(Names{"GameSettings", "Load", "Alert", "SharePicture", "Popup", "TextShare", "Order"}, panel);
}

bool IsMaterialEditor(const std::string& panel) {
  return panel == "EditMaterialDress" || panel == "EditMaterialAccessories";
}

// at() throws for a place the list does not have, so each language needs an entry for every id in
// Message, in the same order.
const std::string& TextOf(int message) { return Manager<LanguageManager>()->listOfMessages.at(message); }

}  // namespace

void MenuMenager::OnCreate() {
  Parser::ParseXMLSKestrova();
  // These are globals and not members, so they are emptied here and do not rely on this object
  // being new.
  partToRefresh.clear();
  partToRefreshLast.clear();
  clickedOnGUI = false;
  HideBlur(true);
  HideAddAccessoriesEditMaterial(true);
  HideNextPreviousAcc(true);
  HideMetchSleeves(true);
  DeselectRotateScaleAcc();
  OnCanvas("LoadingLevel")->Get<Animator>()->SetBool("IsOpen", true);
}

// The figure stands undressed behind the first panel, but every slot holds a part from here on.
void MenuMenager::OnStart() {
  Manager<ModelMenager>()->ResetSelection();
  dress->RemoveDesign();
  // The first panel goes through ShowMenu too, so that blur, bottom menu and sleeve buttons are
  // set to suit it. It is closed and opened again on the way, and if it is no overlay it also
  // becomes LastMenu.
  ShowMenu(CurrentMenu->node->name);
}

void MenuMenager::OnFrame() {
  ShowIDsAndFPS(DEBUG_MODE);
  // The host is asked only on a frame with Escape. If it used the press to close a card, the
  // panels must not react to it as well.
  if (!Input::GetKeyDown(KeyCode::Escape) || Host::BackKeyClosedCard()) return;
  Shows("MainMenu") ? ShowAdd("Exit") : BackToLastMenu();
}

void MenuMenager::ShowIDsAndFPS(bool show) {
  // The exchange stores the new value and compares the old one, so the whole scene is walked only
  // when the value changes. idsShoewed starts as true, so with DEBUG_MODE off the first frame
  // hides the tagged nodes.
  if (std::exchange(idsShoewed, show) == show) return;
  for (const Ref<Node>& each : Scene::Root().Subtree()) {
    if (each->tag == "DebugMode") each->SetActive(show);
  }
}

// A name without a node changes nothing. The order of steps matters: what concerns the old panel
// comes before CurrentMenu is replaced, and the refreshes at the end read the new one.
void MenuMenager::ShowMenu(const std::string& panel) {
  const Ref<Node> panelNode = panel.empty() ? nullptr : OnCanvas(panel);
  if (!panelNode) return;
  if (IsMaterialEditor(panel) && !Settings::Has("TutorialWatched")) {
    // Stored before the nested call, so the tutorial takes the editor's place only once.
    // SetBackMenuForTutorial later asks for the remembered editor, and this test then lets it
    // through.
    Settings::SetString("TutorialWatched", "true");
    menuAfterTutorial = panel;
    ShowMenu("TutorialPattern");
    return;
  }

  if (panel == "SelectModels" && Shows("CopyMenu")) Manager<CopyMenager>()->CloseCopyMenu();
  // Settings and alerts lie over the panel they were called from, which stays open beneath them.
  if (panel != "GameSettings" && panel != "Alert") CurrentMenu->SetShown(false);
  // Going from "SelectModels" to "Alert" and on to "Order" keeps "SelectModels" as LastMenu,
  // because "Alert" is an overlay when it is left.
  if (!IsOverlay(CurrentMenu->node->name)) LastMenu = CurrentMenu;
  CurrentMenu = panelNode->Get<Menu>();
  CurrentMenu->SetShown(true);

  if (IsOverlay(panel) && Carousel()->scrollOpen) {
    Carousel()->OpenScroll(false);
    // Remembers that the carousel was open. Passing from one overlay to another keeps the flag,
    // and the first panel that is no overlay takes it back and opens the carousel again.
    openScroll = true;
  } else if (!IsOverlay(panel) && std::exchange(openScroll, false)) {
    Carousel()->OpenScroll(true);
  }
  OnCanvas("OtherPartsOfMenu/BottomMenu/BackBtn/Back")->SetActive(panel != "MainMenu");
  HideBottomMenu(Holds(Names{"Popup", "TextShare", "Alert"}, panel));
  HideBlur(!IsOverlay(panel));
  RefreshWholeFigureControls();
  DisableLeftRightSleeveButtons();
}

void MenuMenager::SetBackMenuForTutorial() { ShowMenu(menuAfterTutorial); }

// The first case that fits wins, so a press undoes the innermost step: the choice of a store, then
// the close camera, then the panel itself. While a picture is being made the press is ignored.
void MenuMenager::BackToLastMenu() {
  const Ref<ModelMenager> models = Manager<ModelMenager>();
  if (models->creatingTexture) return;
  Manager<AudioMenager>()->PlayAudioClip();

  const auto parent = previusMenu.find(CurrentMenu->node->name);
  if (models->ChoosingStore()) {
    models->OpenShopsMenu(false);
  } else if (Shows("SelectModels") && Manager<CameraMenager>()->moveIn) {
    // This press only moves the camera and leaves the panel up. A press leads from "SelectModels"
    // to "MainMenu" only when moveIn is false.
    Manager<CameraMenager>()->MoveCameraOut();
  } else if (parent != previusMenu.end()) {
    LeaveFor(parent->second);
  } else if (Shows("TutorialPattern") && LastMenu) {
    LeaveHint();
  } else {
    LastMenu ? ShowMenu(LastMenu->node->name) : ShowAdd("exit");
  }
}

// The hint stands in for a material editor whose cards are already up, so it is left as that editor would be.
void MenuMenager::LeaveHint() {
  // The -1 leaves the slider's value alone while it slides out.
  OpenTileHolder(false, -1);
  ShowMenu(LastMenu->node->name);
  if (Shows("EditAccessories")) {
    Carousel()->OpenScroll(false);
  } else if (Shows("SelectModels")) {
    Carousel()->RefreshScroll(typeOfDressPart);
  }
}

// There are three ways out. Back to the accessory editor, the mesh change ends and the carousel
// closes. From "EditAccessories" or "EditMaterialDress" the camera is left alone and the carousel
// shows the dress part again. From the other panels the camera moves out.
void MenuMenager::LeaveFor(const std::string& parent) {
  const std::string left = CurrentMenu->node->name;
  if (IsMaterialEditor(left)) OpenTileHolder(false, -1);
  const bool backToPart = left == "EditAccessories" || left == "EditMaterialDress";
  if (parent == "EditAccessories") {
    Manager<AccessoriesMenager>()->ChangeMesh(false);
    Carousel()->OpenScroll(false);
    // The kind is taken from the current accessory again, so that the two agree; without one it
    // keeps its value.
    if (currentAccessories) typeOfAccessories = currentAccessories->Kind();
  } else if (!backToPart) {
    Manager<CameraMenager>()->MoveCameraOut();
  }
  ShowMenu(parent);
  if (!backToPart) return;
  Carousel()->RefreshScroll(typeOfDressPart);
  typeOfAccessories.clear();
}

void MenuMenager::ShowAlert(int messageID) {
  ShowMenu("Alert");
  currentMessageID = messageID;
  // Only logIn, which is 0, passes; the other ids start at 1 and show no such image.
  OnCanvas("Alert/Panel/FacebookImage")->SetActive(messageID <= Message::logIn);
  OnCanvas("Alert/Panel/Image/Message")->Get<Text>()->text = TextOf(messageID);
}

void MenuMenager::AlertClickOk(bool ok) {
  // Other messages have nothing to confirm, so for them both answers just go back.
  if (ok && currentMessageID == Message::logIn) Manager<FacebookManager>()->UserLogin();
  BackToLastMenu();
}

void MenuMenager::ShowMessageOnPopup(int message) {
  OnCanvas("Popup/Holder/Background/Image/Message")->Get<Text>()->text = TextOf(message);
  popupAnimator->SetBool("IsOpen", true);
  // The old timer has to go first. Otherwise a message shown two seconds after another would be
  // closed after one second instead of three.
  popUpTimer.Stop();
  popUpTimer = CallAfter(popUpSeconds, [this] { DisablePopUp(); });
}

void MenuMenager::RateApp() { StartRoutine(OpenIfItAnswers(rateUrlANDROID())); }

void MenuMenager::RemovePlayerPrefs() const { Settings::RemoveAll(); }

void MenuMenager::ShowAdd(const std::string& nameId) const {
  if (const Ref<TarveskCMS> bridge = TarveskCMS::Instance()) bridge->StartCMSAction(nameId);
}

}  // namespace sorvane::Kestrova
