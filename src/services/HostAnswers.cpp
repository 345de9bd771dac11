/*
 * Turns messages from the host into status text, log lines and changes in the shop. OnHostMessage
 * picks a handler by the method's name and looks up the remaining names in a table of fixed
 * notices. Payloads with several values are split at '#', and one with too few parts is dropped
 * without touching statusText. The menus change only on a finished reward or an answer about the
 * reward action, and only while both the menu and the popup manager exist.
 */
#include <fmt/format.h>

#include <regex>

#include "core/Input.h"
#include "core/SC.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "interface/menus/MenuManager.h"
#include "interface/popups/PopUpManager.h"
#include "services/TarveskCMS.h"

namespace sorvane {
namespace {

/// A callback that only names a state, and the status line for it.
struct Notice {
  std::string_view method;
  std::string_view payload;
  std::string_view status;
};

constexpr std::array<Notice, 9> notices{{
    {"onCMSReady", "true", "CMS je inicijalizovan :)"},
    {"onCMSReady", "false", "Doslo je do greske, CMS jos uvek nije inicijalizovan!"},
    {"BannerAlert", "Ready", "Banner ready!"},
    {"BannerAlert", "Unavailable", "Banner unavailable!"},
    {"VideoADAlert", "Ready", "VIDEO IS READY"},
    {"VideoADAlert", "NotReady", "Video nije dostupan"},
    {"VideoADAlert", "Started", "VIDEO AD STARTED"},
    {"VideoADAlert", "Ended", "VIDEO AD ENDED"},
    {"VideoADAlert", "Reward", "Dobio si nagradu od XXX coin-a"},
}};

/// The answer to "is it ready?": a status and what it is about.
struct Readiness {
  std::optional<bool> ready;  ///< Nothing for an unknown status.
  std::string subject;

  // "Ready#Reward" gives true and the subject "Reward", "NotReady#Reward" gives false. Another
  // status, as in "Busy#Reward", still parses but leaves ready empty, which callers can tell from
  // a message with fewer than two parts.
  static std::optional<Readiness> Parse(std::string_view message) {
    const std::vector<std::string> parts = Split(message, '#');
    if (parts.size() < 2) return std::nullopt;
    const bool known = parts[0] == "Ready" || parts[0] == "NotReady";
    return Readiness{known ? std::optional(parts[0] == "Ready") : std::nullopt, parts[1]};
  }

  std::string Sentence() const { return subject + (ready == true ? " je dostupan" : " nije dostupan"); }
};

/// Of the form "dd.MM.yyyy HH:mm:ss".
std::optional<Moment> ParseServerTime(std::string_view date) {
  // A match guarantees two or four digits in each field, so std::stoi below can neither throw nor
  // overflow.
  static const std::regex form(R"((\d\d)\.(\d\d)\.(\d{4}) (\d\d):(\d\d):(\d\d))");
  std::match_results<std::string_view::const_iterator> fields;
  if (!std::regex_match(date.begin(), date.end(), fields, form)) return std::nullopt;
  const auto field = [&](int index) { return std::stoi(fields[index]); };
  // The date is turned round to begin with the year: "05.03.2024 10:20:30" becomes {2024, 3, 5,
  // 10, 20, 30}.
  return Clock::FromLocal({field(3), field(2), field(1), field(4), field(5), field(6)});
}

// RewardFinished dereferences both managers, so one alone is not enough.
bool InShop() { return SC::menuManager && SC::popUpManager; }

}  // namespace

void TarveskCMS::OnHostMessage(std::string_view method, std::string_view text) {
  if (method == "isActionLoadedResult") return isActionLoadedResult(text);
  if (method == "RewardFinished") return RewardFinished(text);
  if (method == "ValueFromServer") return ValueFromServer(text);
  if (method == "ReturnedValueFromServer") return ReturnedValueFromServer(text);
  if (method == "CurrentTime") return CurrentTime(text);
  if (method == "InterstitialStatus") return InterstitialStatus(text);
  if (method == "TurnOffUserInteraction") {
    Log::Info(method);
    return Input::TurnOffUserInteraction();
  }
  if (method == "TurnOnUserInteraction") {
    Log::Info(method);
    return Input::TurnOnUserInteraction();
  }

  // A method without any notice is ignored. A listed method with an unlisted payload matches
  // nothing in the loop, so the status text from before stays and is logged again.
  if (std::ranges::count(notices, method, &Notice::method) == 0) return;
  for (const Notice& notice : notices) {
    if (notice.method == method && notice.payload == text) statusText = notice.status;
  }
  Log::Info(statusText);
}

void TarveskCMS::isActionLoadedResult(std::string_view fullMessage) {
  const std::optional<Readiness> answer = Readiness::Parse(fullMessage);
  if (!answer) return;

  // This asks whether the status was known, not whether the action is ready: "NotReady#Reward"
  // enters too, and withdraws the offer through OfferVideo(false).
  if (answer->ready) {
    statusText = "Action sa imenom: " + answer->Sentence();
    if (answer->subject == rewardAction && InShop()) SC::menuManager->OfferVideo(*answer->ready);
  }
  Log::Info(statusText);
}

void TarveskCMS::RewardFinished(std::string_view amount) {
  if (!InShop()) return;
  // An empty amount is only reported: it earns nothing, closes no menu and asks for no further
  // video.
  if (amount.empty()) return Report("Reward finnished ");

  MenuManager& menus = *SC::menuManager;
  // What the video earns depends on skipWaiting; the amount appears only in the report.
  if (menus.skipWaiting) {
    SC::popUpManager->WathedVideo(true);
  } else {
    menus.AddGem();
  }
  // The offer stays withdrawn until the host answers the IsActionLoaded request below; that answer
  // arrives in isActionLoadedResult, which may offer a video again.
  menus.OfferVideo(false);
  menus.CloseMenu(menus.popUpBuyGems);
  IsActionLoaded(rewardAction);
  // Reported last, because IsActionLoaded sets statusText as well and would overwrite this line.
  Report(fmt::format("Reward finnished Nagrade : {}", amount));
}

void TarveskCMS::ValueFromServer(std::string_view message) {
  const std::vector<std::string> parts = Split(message, '#');
  if (parts.size() < 3) return;
  Report(fmt::format("Procitana vrednost za option:{} i field:{} sa servera je: {}", parts[0], parts[1], parts[2]));
}

void TarveskCMS::ReturnedValueFromServer(std::string_view message) {
  const std::vector<std::string> parts = Split(message, '#');
  if (parts.size() < 3) return;

  // The value comes first in this message, while ValueFromServer gets it as the third part.
  const std::string& value = parts[0];
  const std::string& option = parts[1];
  const std::string& field = parts[2];
  // Under option 10, field 83 is announced as value 1 and field 102 as value 2. Field 100 is shown
  // for options other than 10 and 12, so "7#11#100" gives "7 , optionID: 11 , fieldID: 100", while
  // "7#12#100" leaves statusText as it was.
  if (option == "10" && (field == "83" || field == "102")) {
    statusText = fmt::format("Procitana vrednost {} sa servera je: {} , za optionID: {} , za fieldID: {}",
                             field == "83" ? 1 : 2, value, option, field);
  } else if (option != "10" && option != "12" && field == "100") {
    statusText = fmt::format("{} , optionID: {} , fieldID: {}", value, option, field);
  }
}

void TarveskCMS::CurrentTime(std::string_view date) {
  // A date of another form is ignored, and statusText keeps what it had.
  if (const std::optional<Moment> time = ParseServerTime(date)) {
    Report("Trenutno vreme na serveru je: " + Clock::Format(*time));
  }
}

void TarveskCMS::InterstitialStatus(std::string_view fullMessage) {
  const std::optional<Readiness> answer = Readiness::Parse(fullMessage);
  if (!answer) return;
  if (answer->ready) statusText = "Interstitial sa ID-jem: " + answer->Sentence();
  Log::Info(statusText);
}

}  // namespace sorvane
