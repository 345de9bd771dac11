/*
 * Serves the game's bridge calls on a desktop. `Call` joins the method's name and the kinds of its
 * arguments into one string, handles three such calls itself and looks the others up in a table.
 * Replies travel back as separate messages through `Answer`, while the returned bool says whether
 * the call was carried out. A started video lives on in `videoEnds` until `Tick` finds its time is
 * up and sends the reward, so `Tick` has to keep running after `Call`.
 */
#include "host/DesktopHost.h"

#include <fmt/format.h>

#include <map>

#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/platform/Web.h"
#include "engine/scene/Time.h"
#include "host/Journal.h"

namespace sorvane {
namespace {

using Arguments = std::vector<HostArgument>;

constexpr float videoSeconds = 5;

Path Folder() { return Files::HomeFolder() / "host"; }

// Neither this nor `NumberAt` checks the index, and `std::get` throws on the other kind. The
// signature matched in `Call` guarantees both, so a table key and the indices its function reads
// must change together.
const std::string& TextAt(const Arguments& arguments, std::size_t index) {
  return std::get<std::string>(arguments[index]);
}
int NumberAt(const Arguments& arguments, std::size_t index) { return std::get<int>(arguments[index]); }

/// "s" for each text and "i" for each integer.
std::string SignatureOf(const Arguments& arguments) {
  std::string kinds;
  for (const HostArgument& argument : arguments) kinds += std::holds_alternative<int>(argument) ? 'i' : 's';
  return kinds;
}

// The constant true lets a table entry send its reply and report success in one expression.
bool Answer(std::string method, std::string text = {}) {
  Host::Send("TarveskCMS", std::move(method), std::move(text));
  return true;
}

bool AnswerTime(const Arguments& /*arguments*/) {
  const LocalTime now = Clock::ToLocal(Clock::Now());
  // The day comes first and numbers are padded: 5 March 2024, 7:08:09 gives "05.03.2024 07:08:09".
  return Answer("CurrentTime", fmt::format("{:02}.{:02}.{:04} {:02}:{:02}:{:02}", now.day, now.month, now.year,
                                           now.hour, now.minute, now.second));
}

// The arguments arrive as text, seconds, number and are written in reverse: ("Hi", 60, 7) gives
// "scheduled 7 in 60 s: Hi". The result is false if the journal could not be written.
bool ScheduleNotification(const Arguments& arguments) {
  return AppendToJournal(Folder() / "notifications.txt", fmt::format("scheduled {} in {} s: {}", NumberAt(arguments, 2),
                                                                     NumberAt(arguments, 1), TextAt(arguments, 0)));
}

bool CancelNotification(const Arguments& arguments) {
  return AppendToJournal(Folder() / "notifications.txt", fmt::format("cancelled {}", NumberAt(arguments, 0)));
}

/// By name and signature.
const std::map<std::string, bool (*)(const Arguments&)> methods = {
    {"getNativeId()", [](const Arguments&) { return Answer("onCMSReady", "true"); }},
    {"isActionLoaded(s)",
     [](const Arguments& a) {
       // "Reward" gives "Ready#Reward"; another name, such as "Share", gives "NotReady#Share".
       return Answer("isActionLoadedResult", (TextAt(a, 0) == "Reward" ? "Ready#" : "NotReady#") + TextAt(a, 0));
     }},
    {"showBanner()", [](const Arguments&) { return Answer("BannerAlert", "Unavailable"); }},
    {"showBanner(s)", [](const Arguments&) { return Answer("BannerAlert", "Unavailable"); }},
    {"hideBanner()", [](const Arguments&) { return true; }},
    {"isVideoReady(s)", [](const Arguments&) { return Answer("VideoADAlert", "NotReady"); }},
    {"IsInterstitialReady(s)",
     [](const Arguments& a) { return Answer("InterstitialStatus", "NotReady#" + TextAt(a, 0)); }},
    {"ShowTarveskCMSInterstitial(s)",
     [](const Arguments& a) { return Answer("InterstitialStatus", "NotReady#" + TextAt(a, 0)); }},
    {"getCurrentTimeFromServer()", AnswerTime},
    {"getValue(ss)",
     [](const Arguments& a) { return Answer("ValueFromServer", TextAt(a, 0) + "#" + TextAt(a, 1) + "#"); }},
    {"getValueFromServer(ss)",
     [](const Arguments& a) { return Answer("ReturnedValueFromServer", "#" + TextAt(a, 0) + "#" + TextAt(a, 1)); }},
    {"flurryAnalytics(s)",
     [](const Arguments& a) { return AppendToJournal(Folder() / "analytics.txt", TextAt(a, 0)); }},
    {"sendNotification(sii)", ScheduleNotification},
    {"cancelNotification(i)", CancelNotification},
};

}  // namespace

bool DesktopHost::Call(std::string_view method, const Arguments& arguments) {
  // `getValue` with two texts becomes "getValue(ss)". A known name with other arguments finds no
  // entry and yields false.
  const std::string call = fmt::format("{}({})", method, SignatureOf(arguments));
  // These three need the object's cards and state, which the plain function pointers in the table
  // cannot capture.
  if (call == "startAction(s)") return StartAction(TextAt(arguments, 0));
  if (call == "ShareToInstagram(ss)") return Share("shared-picture", arguments);
  if (call == "ShareToTwitter(ss)") return Share("shared-post", arguments);
  const auto found = methods.find(call);
  return found != methods.end() && found->second(arguments);
}

bool DesktopHost::StartAction(const std::string& action) {
  if (action == "Exit" || action == "exit") {
    Leave();
    return true;
  }
  // A second request during a video neither extends it nor adds a card, yet still returns true
  // below.
  if (action == "Reward" && !videoEnds) {
    // Started at 12 game seconds, the video ends at 17.
    videoEnds = Time::Elapsed() + videoSeconds;
    card = showCard(videoSeconds);
    Answer("TurnOffUserInteraction");
  }
  return action == "Reward" || action == "Share";
}

bool DesktopHost::Share(const std::string& name, const Arguments& arguments) {
  const Path source = TextAt(arguments, 0);
  // The path is compared by its text, without a look at the disk: with the home folder "/h/game",
  // "/h/game/a.png" becomes "a.png" and "/tmp/a.png" becomes "../../tmp/a.png".
  const auto own = Files::Inside(Files::HomeFolder(), source.lexically_proximate(Files::HomeFolder()).string());
  const auto png = own && own->extension() == ".png" ? Files::Read(*own) : std::nullopt;
  const Path picture = Folder() / (name + ".png");
  // The text is written after the picture, so if it fails the picture stays in the folder but is
  // not opened.
  if (!png || !Files::Write(picture, *png) || !Files::Write(Folder() / (name + ".txt"), TextAt(arguments, 1))) {
    return false;
  }
  // A phone would show its share sheet; here the viewer may open behind the game, or not at all, so the game says
  // where the picture is.
  const bool opened = Web::OpenPicture(picture);
  if (tellPicture) {
    if (pictureCard) pictureCard->Destroy();
    pictureCard = tellPicture(picture, opened);
  }
  return opened;
}

void DesktopHost::Leave() {
  if (!askToLeave) {
    Engine::RequestQuit();
  } else if (leaveCard) {
    // `leaveCard` is not cleared here; the next request counts on a `Ref` to a destroyed node
    // testing false.
    leaveCard->Destroy();  // Asked again while asking: the player meant to stay.
  } else {
    leaveCard = askToLeave([] { Engine::RequestQuit(); });
  }
}

bool DesktopHost::CloseCardOnBackKey() {
  if (!pictureCard) return false;
  pictureCard->Destroy();
  return true;
}

void DesktopHost::Tick() {
  if (!videoEnds || Time::Elapsed() < *videoEnds) return;
  // Cleared before the messages go out, so one video pays one reward and the next may start.
  videoEnds.reset();
  if (card) card->Destroy();
  Answer("TurnOnUserInteraction");
  Answer("RewardFinished", "1");
}

}  // namespace sorvane
