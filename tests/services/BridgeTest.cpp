/*
 * Checks the traffic between the game and its host in both directions, with a recording host in
 * place of the platform. Outgoing calls are compared with the names and arguments that the host
 * wrote down. Incoming messages are judged by the bridge's status text, by the gems or by a
 * snapshot of the shop. The first fixture runs the bridge by itself, the second inside an opened
 * shop. Recorded calls pile up, so a test clears them or looks at the last one where earlier calls
 * would get in the way.
 */
#include <limits>

#include "services/AnalyticsManager.h"
#include "services/AndroidExtension.h"
#include "services/TarveskCMS.h"
#include "support/ShopInterfaceTest.h"

namespace sorvane {
namespace {

using Call = RecordingHost::Recorded;

/// The bridge alone, as in a scene that is not the shop.
class BridgeTest : public EngineTest {
 protected:
  // The members below are built before this body runs, so the bridge already exists when the host
  // is installed. Clearing the calls after the first frames keeps whatever was asked at the start
  // out of the exact comparisons.
  BridgeTest() {
    Host::Install(host);
    Frames();
    host->calls.clear();
  }

  // The message goes to a fixed address, although the bridge's node was made under another name.
  // The frames let it take effect before the caller looks.
  void Receive(const std::string& method, const std::string& text) {
    Host::Send("TarveskCMS", method, text);
    Frames();
  }

  std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
  Ref<TarveskCMS> bridge = Node::Create("Any name")->Add<TarveskCMS>();
};

// The id 7 arrives as the text "7", while 60 and 1 stay integers. Asking for a value without ids
// still passes two arguments, both empty.
TEST_F(BridgeTest, SendsIdsAsTextsAndNotificationsWithIntegers) {
  bridge->ShowBanner(7);
  bridge->GetValueFromServerWithValues(3, 7);
  bridge->GetValueFromServer();
  bridge->ShowTarveskCMSInterstial(2);
  AndroidExtension::CallMethod("sendNotification", "Sold", 60, 1);
  EXPECT_THAT(host->calls,
              testing::ElementsAre(Call{"showBanner", {}}, Call{"getValueFromServer", {"3", "7"}},
                                   Call{"getValueFromServer", {"", ""}}, Call{"ShowTarveskCMSInterstitial", {"2"}},
                                   Call{"sendNotification", {"Sold", 60, 1}}));
}

// Fails in two ways: a host that refuses the call, then no host at all. Each gives one warning,
// and a second try would show as an extra warning or an extra recorded call.
TEST_F(BridgeTest, AFailedCallIsLoggedOnceAndNotTriedAgain) {
  const LogCapture log;
  host->succeeds = false;
  EXPECT_FALSE(AndroidExtension::CallMethod("cancelNotification", 1));
  Host::Install(nullptr);
  bridge->HideBanner();
  EXPECT_EQ(host->calls.size(), 1);
  EXPECT_THAT(log.warnings, testing::ElementsAre("Error Contacting Android!", "Error Contacting Android!"));
}

// Each case starts from the same status, so a dropped answer is seen by that text still standing.
// Option 10 with field 102 reads as value 2, option 11 gets a shorter text and option 12 is
// dropped. Times must come day first and name a real day: 31.02.2020 is refused.
TEST_F(BridgeTest, AnswersSetTheStatusOrAreDropped) {
  const std::string unchanged = "before";
  const std::vector<std::array<std::string, 3>> cases = {
      {"onCMSReady", "true", "CMS je inicijalizovan :)"},
      {"onCMSReady", "Ready", unchanged},
      {"isActionLoadedResult", "NotReady#Exit", "Action sa imenom: Exit nije dostupan"},
      {"isActionLoadedResult", "Ready#Reward", "Action sa imenom: Reward je dostupan"},
      {"isActionLoadedResult", "Soon#Reward", unchanged},
      {"RewardFinished", "1", unchanged},
      {"ValueFromServer", "a#b#c", "Procitana vrednost za option:a i field:b sa servera je: c"},
      {"ReturnedValueFromServer", "v#10#102",
       "Procitana vrednost 2 sa servera je: v , za optionID: 10 , za fieldID: 102"},
      {"ReturnedValueFromServer", "v#11#100", "v , optionID: 11 , fieldID: 100"},
      {"ReturnedValueFromServer", "v#12#100", unchanged},
      {"CurrentTime", "31.12.2020 23:59:59", "Trenutno vreme na serveru je: 2020-12-31T23:59:59"},
      {"CurrentTime", "2020-12-31 23:59:59", unchanged},
      {"CurrentTime", "31.02.2020 23:59:59", unchanged},
      {"InterstitialStatus", "Ready#4", "Interstitial sa ID-jem: 4 je dostupan"},
  };
  for (const auto& [method, payload, status] : cases) {
    bridge->statusText = unchanged;
    Receive(method, payload);
    // Only the beginning is compared, so a status may go on after the expected text.
    EXPECT_THAT(bridge->statusText, testing::StartsWith(status)) << method << " " << payload;
  }
}

// Only amounts above zero are a Source; zero and losses are a Sink, written without the sign, so
// -100 becomes 100. The smallest int has no positive counterpart of its size and keeps its minus.
TEST_F(BridgeTest, AnalyticsLinesNameGainsAndLosses) {
  AnalyticsManager& analytics = *Node::Create("Analytics")->Add<AnalyticsManager>();
  analytics.ResourceEvent(5, "Money", "CollectMoney", "12");
  analytics.ResourceEvent(0, "Gems", "", "");
  analytics.ResourceEvent(-100, "Money", "a", "b");
  analytics.ResourceEvent(std::numeric_limits<int>::min(), "Money", "a", "b");
  analytics.CustomEvent("LevelUp", "7");

  std::vector<std::string> lines;
  for (const Call& call : host->CallsOf("flurryAnalytics"))
    lines.push_back(std::get<std::string>(call.arguments.at(0)));
  EXPECT_THAT(lines, testing::ElementsAre("Source|currency|Money|amount|5|itemType|CollectMoney|itemId|12",
                                          "Sink|currency|Gems|amount|0|itemType||itemId|",
                                          "Sink|currency|Money|amount|100|itemType|a|itemId|b",
                                          "Sink|currency|Money|amount|-2147483648|itemType|a|itemId|b", "LevelUp|7"));
}

using ShopBridgeTest = ShopInterfaceTest;

// The 5 in the message is not the pay: the gems go from 10 to 11.
TEST_F(ShopBridgeTest, AFinishedVideoPaysOneGemAndAsksForTheNext) {
  OpenAt(2);
  Drive("host isActionLoadedResult Ready#Reward");
  Tap("OnTopMenu/Gems");
  Tap("BuyGems/Card/WatchVideoBtn");
  EXPECT_EQ(host->calls.back(), (Call{"startAction", {"Reward"}}));

  Drive("host RewardFinished 5");
  Wait(0.5F);
  EXPECT_EQ(Gems(), 11);
  EXPECT_FALSE(Menus().popUpBuyGems->Shown() || Menus().AddGemsBtnEnabled());
  EXPECT_EQ(host->calls.back(), (Call{"isActionLoaded", {"Reward"}}));

  // Cleared so that only the questions repeated while waiting are counted, not the one asked right
  // after the reward.
  host->calls.clear();
  Wait(20);
  EXPECT_EQ(host->CallsOf("isActionLoaded").size(), 2);
}

TEST_F(ShopBridgeTest, EmptyShortAndOverlongPayloadsChangeNothing) {
  OpenAt(2);
  const std::string shop = Snapshot();
  // Nothing, a bare separator, a missing or empty second part, bytes that are not UTF-8, and two
  // very long texts.
  const std::vector<std::string> payloads = {
      "", "#", "Ready", "Ready#", "\xFF\xFE{}", std::string(100'000, '#'), std::string(100'000, '1')};
  for (const std::string method : {"onCMSReady", "BannerAlert", "isActionLoadedResult", "ValueFromServer",
                                   "ReturnedValueFromServer", "CurrentTime", "VideoADAlert", "InterstitialStatus",
                                   "TurnOnUserInteraction", "NativeAdsResults", "NoSuchMethod"}) {
    for (const std::string& payload : payloads) Host::Send("TarveskCMS", method, payload);
  }
  // The reward stands apart from the loop because it does not ignore all of these payloads: an
  // empty one pays nothing, but the long row of digits, last in the list, pays one gem like any
  // other.
  Host::Send("TarveskCMS", "RewardFinished", "");
  Wait(0.1F);
  EXPECT_EQ(Gems(), 10);
  EXPECT_FALSE(Menus().AddGemsBtnEnabled());
  EXPECT_EQ(Snapshot(), shop);

  Host::Send("TarveskCMS", "RewardFinished", payloads.back());
  Wait(0.1F);
  EXPECT_EQ(Gems(), 11);
}

TEST_F(ShopBridgeTest, ThePictureIsSharedAloneOrWithWhatWasTyped) {
  OpenAt(2);
  const std::string picture = (options.home / "screenImage.png").string();
  Tap("ShareBtn");
  Tap("SharePicture");
  EXPECT_EQ(host->calls.back(), (Call{"ShareToInstagram", {picture, ""}}));

  // The empty message comes second on purpose: it passes only if the text typed in the first round
  // is gone from the field.
  for (const std::string message : {"My shop", ""}) {
    Tap("ShareWithText");
    Tap("InputField");
    if (!message.empty()) Drive("type " + message);
    Tap("TextShare/Card/Send");
    EXPECT_EQ(host->CallsOf("ShareToTwitter").back(), (Call{"ShareToTwitter", {picture, message}}));
    EXPECT_TRUE(Menus().screenShotMenu->Shown());
  }
}

}  // namespace
}  // namespace sorvane
