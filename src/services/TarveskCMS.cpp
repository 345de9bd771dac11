/*
 * Sends requests to the host through CallMethod, by method name and with text arguments, and
 * usually notes them in statusText. Nothing is returned to the caller here: answers arrive later
 * as messages, which OnHostMessage sorts out. Methods that go through Report also log their
 * status, while those that set statusText directly do not.
 */
#include "services/TarveskCMS.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "services/AndroidExtension.h"

namespace sorvane {

using AndroidExtension::CallMethod;

void TarveskCMS::OnCreate() {
  // Replaces whatever name the scene gave the node with the fixed one; the host's answers come as
  // messages to this node.
  node->name = nodeName;
  if (transferObjectsBetweenScenes) node->KeepAcrossScenes();
}

void TarveskCMS::Report(std::string status) {
  statusText = std::move(status);
  Log::Info(statusText);
}

void TarveskCMS::GetNativeID() {
  Log::Info("GetNativeID");
  CallMethod("getNativeId");
}

void TarveskCMS::IsActionLoaded(const std::string& actionName) {
  Report("Kliknut je isActionLoaded za ID " + actionName);
  CallMethod("isActionLoaded", actionName);
}

void TarveskCMS::StartCMSAction(const std::string& actionName) {
  Report("Kliknut je StartCMSAction za " + actionName);
  CallMethod("startAction", actionName);
}

void TarveskCMS::ShowBanner(const std::string& actionName) {
  Report("Kliknut je ShowBanner");
  CallMethod("showBanner", actionName);
}

// The id is not used: the host gets the call without an action name, unlike in the overload above.
void TarveskCMS::ShowBanner(int /*id*/) {
  statusText = "Kliknut je ShowBanner";
  CallMethod("showBanner");
}

void TarveskCMS::HideBanner() {
  Report("Kliknut je HideBanner");
  CallMethod("hideBanner");
}

void TarveskCMS::GetCurrentTimeFromServer() {
  Report("Kliknuto je GetCurrentTimeFromServer");
  CallMethod("getCurrentTimeFromServer");
}

void TarveskCMS::GetValueFromServer(const std::string& optionName, const std::string& valueName) {
  Report(fmt::format("Kliknut je GetValueFromServer sa optionName-om: : {} valueName-om: {}", optionName, valueName));
  CallMethod("getValue", optionName, valueName);
}

void TarveskCMS::GetValueFromServerWithValues(int option, int field) {
  RequestValue(std::to_string(option), std::to_string(field));
}

// Sends the ids last stored by SetOptionID and SetFieldID; both start as empty strings and are
// sent that way if nothing has set them.
void TarveskCMS::GetValueFromServer() { RequestValue(optionID, fieldID); }

// Shared by the two requests that go by id. They call the host's "getValueFromServer", while the
// overload that takes names calls "getValue".
void TarveskCMS::RequestValue(const std::string& option, const std::string& field) {
  statusText = fmt::format("Kliknut je GetValueFromServer sa optionID-jem: {} , i fieldID-jem: {}", option, field);
  CallMethod("getValueFromServer", option, field);
}

void TarveskCMS::IsVideoReady(int id) {
  statusText = fmt::format("Kliknut je isVideoReady za ID {}", id);
  CallMethod("isVideoReady", std::to_string(id));
}

void TarveskCMS::IsInterstitialReady(int id) {
  statusText = fmt::format("Kliknut je IsInterstitialReady za ID {}", id);
  CallMethod("IsInterstitialReady", std::to_string(id));
}

void TarveskCMS::ShowTarveskCMSInterstial(int id) {
  statusText = fmt::format("Kliknut je ShowInterstial/VideoAd sa ID-jem: {}", id);
  CallMethod("ShowTarveskCMSInterstitial", std::to_string(id));
}

Routine TarveskCMS::HasVideo() {
  // The outcome is drawn before the wait and then handed to isActionLoadedResult in the form the
  // host uses. Its subject equals rewardAction, so the menu's offer changes just as it would after
  // a host's answer.
  const bool ready = Random().Coin();
  co_await Seconds{static_cast<float>(Random().Int(2, 4))};
  isActionLoadedResult(ready ? "Ready#Reward" : "NotReady#Reward");
}

}  // namespace sorvane
