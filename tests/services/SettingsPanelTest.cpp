/*
 * Drives the settings and privacy panels by taps in an opened shop, and the frame counter on a
 * bare node. Addresses that the game would open are collected in a list instead of reaching a
 * browser. Sound is judged by the mixer's volume.
 */
#include "engine/platform/Settings.h"
#include "engine/platform/Web.h"
#include "services/HUDFPS.h"
#include "services/SoundManager.h"
#include "support/ShopInterfaceTest.h"

namespace sorvane {
namespace {

class SettingsPanelTest : public ShopInterfaceTest {
 protected:
  SettingsPanelTest() {
    Web::ReplaceOpener([this](const std::string& address) {
      opened.push_back(address);
      return true;
    });
  }
  // The opener holds a pointer to this fixture, so it must be taken out before the fixture goes,
  // also after a failed test.
  ~SettingsPanelTest() override {
    Web::ReplaceOpener({});
    Web::ReplaceTester({});
  }

  std::vector<std::string> opened;
};

// A stored value that is neither True nor False is read as False, so the game starts with sound.
TEST_F(SettingsPanelTest, ButtonsClickOnceAndTheSoundButtonMutesForGood) {
  options.settings.emplace_back("mute=perhaps");
  OpenAt(2);
  EXPECT_EQ(Settings::GetString("mute"), "False");
  Tap("SettingsBtn");
  EXPECT_EQ(SoundManager::Instance()->click->PlayCount(), 1);
  EXPECT_EQ(Mixer::Volume(), 1);

  Tap("SoundBtn");
  EXPECT_EQ(Mixer::Volume(), 0);
  Quit();
  Open();
  EXPECT_EQ(Mixer::Volume(), 0);
  EXPECT_TRUE(SoundManager::Instance()->muteObj->ActiveSelf());
  EXPECT_FALSE(SoundManager::Instance()->unmuteObj->ActiveSelf());
}

TEST_F(SettingsPanelTest, TheStorePageOpensOnlyWhenItAnswers) {
  OpenAt(2);
  Tap("SettingsBtn");
  // A text returned by the tester is the error. The first tap must only log it, as the list at the
  // end holds a single address.
  Web::ReplaceTester([](const std::string&) { return "offline"; });
  const LogCapture log;
  Tap("RateBtn");
  EXPECT_TRUE(log.Has("WWW Error: offline"));

  Web::ReplaceTester({});
  Tap("RateBtn");
  EXPECT_THAT(opened, testing::ElementsAre("https://sorvane.example/rate"));
}

// Strings of the same name are joined in order, "One, " and "two", and the one without a name is
// left out.
TEST_F(SettingsPanelTest, ThePrivacyPanelShowsItsResourceAndOpensItsAddresses) {
  UseCopyOfData();
  ASSERT_TRUE(Files::Write(options.data / "Resources/privacy_policy.xml", R"(<resources>
    <string name="privacy_policy_body_text">One, </string> <string>never</string>
    <string name="privacy_policy_link_text">See <a>https://a.example/p</a></string>
    <string name="privacy_policy_body_text">two</string> <string name="email">me@a.example</string></resources>)"));
  OpenAt(2);
  Tap("SettingsBtn");
  Tap("PrivacyBtn");
  Drive("expect text Content/Body One, two");
  Tap("Addresses/Site");
  Tap("Addresses/Email");
  EXPECT_THAT(opened, testing::ElementsAre("https://a.example/p", "mailto:me@a.example"));

  // The back key takes it away with the settings.
  PressBack();
  Tap("SettingsBtn");
  Tap("SoundBtn");
  EXPECT_TRUE(SoundManager::Instance()->mute);
}

using FrameCounterTest = EngineTest;

TEST_F(FrameCounterTest, ColoursTheRate) {
  const Ref<Node> node = Node::Create("FPS");
  const Ref<Text> text = node->Add<Text>();
  const Ref<HUDFPS> counter = node->Add<HUDFPS>();
  counter->OnStart();
  const std::vector<std::tuple<float, std::string, Color>> cases = {
      {14.5F, "14.50 ", Colors::red}, {16, "16.00 ", Colors::yellow}, {32, "32.00 ", Colors::green}};
  for (const auto& [rate, shown, color] : cases) {
    // The text is emptied first, so the loop runs until the counter writes a new one. Frames of
    // equal length make the shown rate exactly the one fed in.
    for (text->text.clear(); text->text.empty();) counter->Count(1 / rate);
    EXPECT_EQ(text->text, shown);
    EXPECT_EQ(text->color, color);
  }
}

}  // namespace
}  // namespace sorvane
