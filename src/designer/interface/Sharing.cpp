/*
 * Passes a share target and a picture's path to the Android side, and keeps the login state in the
 * settings. ShareTo stores the target for SharePost, which follows at once for Instagram and
 * otherwise waits for a separate call, so that text can be typed first. The login buttons take
 * their look from the stored state, so they are refreshed after it changes. AutoLogin and
 * OnInitComplete work together through two flags and may come in either order.
 */
#include "designer/interface/Sharing.h"

#include "designer/DesignerScene.h"
#include "designer/interface/MenuMenager.h"
#include "designer/interface/language/LanguageManager.h"
#include "designer/model/materials/MaterialMenager.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/ui/InputField.h"
#include "services/AndroidExtension.h"
#include "services/FacebookManager.h"

namespace sorvane::Kestrova {
namespace {

constexpr float promptDelay = 0.2F;

bool LoggedIn() { return Settings::GetString("FacebookLoged") == "true"; }

Ref<InputField> TextField() { return OnCanvas("TextShare/Holder/InputField")->Get<InputField>(); }

// Busy means that one of these panels is up, or that textures are still waiting to be generated.
bool PlayerIsBusy() {
  static constexpr std::array panels = {"GameSettings", "Load", "TextShare", "Alert", "SharePicture", "MainMenu"};
  return std::ranges::any_of(panels, [](const char* panel) { return Manager<MenuMenager>()->Shows(panel); }) ||
         !Manager<MaterialMenager>()->listForGenerateTextures.empty();
}

}  // namespace

void FacebookManager::OnCreate() { node->KeepAcrossScenes(); }

void FacebookManager::ShareTo(const std::string& type) {
  shareTo = type;
  if (type == ShareType::instagram) {
    SharePost();
    return;
  }
  TextField()->placeholder->Get<Text>()->text = "...";
  TextField()->SetValue("");
}

void FacebookManager::SharePost() const {
  Manager<MenuMenager>()->BackToLastMenu();
  if (shareTo == ShareType::facebook) return;
  Log::Info("ShareTo: " + shareTo);
  const bool square = shareTo == ShareType::instagram;
  // The square picture goes out without text, the whole one with what is in the field.
  const Path picture = Files::HomeFolder() / (square ? SharePictures::square : SharePictures::whole);
  AndroidExtension::CallMethod(shareTo, picture.string(), square ? std::string() : TextField()->Value());
}

void FacebookManager::UserLogin() const { LoggedIn() ? UserLogOut() : SetLoginButtonText(); }

void FacebookManager::UserLogOut() const {
  Settings::SetString("FacebookLoged", "false");
  Settings::SetString("user", "guest");
  SetLoginButtonText();
}

void FacebookManager::SetLoginButtonText() const {
  // The node is kept across scenes, so this can run in a scene without the designer's canvas,
  // where there are no labels to set.
  if (!Scene::Find("Canvas")) return;
  const Ref<LanguageManager> language = Manager<LanguageManager>();
  for (const Ref<Text>& label : {language->logInLogOutObj, language->logInLogOut1Obj}) {
    label->text = LoggedIn() ? language->logOut : language->logIn;
    label->node->Parent()->SetActive(LoggedIn());
  }
}

void FacebookManager::SetLogedIn() const {
  SetLoginButtonText();
  Manager<MenuMenager>()->ShowMessageOnPopup(Message::logInSuccessful);
}

void FacebookManager::AutoLogin() {
  // Before initialisation the call is only remembered, and OnInitComplete carries it out;
  // afterwards it runs at once.
  callLogin = callLogin || !isInit;
  if (isInit) UserLogin();
}

void FacebookManager::OnInitComplete() {
  isInit = true;
  if (callLogin) UserLogin();
}

Routine FacebookManager::ShowLogIn() {
  while (stopDailyAwards) {
    // Once the player is not busy, a delayed call clears stopDailyAwards, and that ends the loop.
    if (!PlayerIsBusy()) CallAfter(promptDelay, [this] { SetStopDailyRewords(); });
    co_await EndOfFrame{};
  }
  Manager<MenuMenager>()->ShowAlert(Message::logIn);
}

}  // namespace sorvane::Kestrova
