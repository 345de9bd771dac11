/*
 * Calls the desktop host by method name and checks its return values, the messages that reach a
 * listening node, and the files it leaves in the host folder under the home. The fixture swaps the
 * opener for one that only notes addresses, so no viewer starts. Two tests play the whole game by
 * script instead and look at the same records and pictures from the player's side. One more starts
 * the engine in a child process, because what it checks could hang.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <set>

#include "host/DesktopHost.h"

#include "core/GlobalVariables.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Web.h"
#include "engine/ui/Text.h"
#include "support/AnotherPlayer.h"
#include "support/GameTest.h"

namespace sorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Hears what the host sends to the bridge.
struct Inbox final : Component {
  void OnHostMessage(std::string_view method, std::string_view text) override {
    // A message without text still gets the space, hence answers such as "TurnOffUserInteraction
    // ".
    messages.push_back(std::string(method) + " " + std::string(text));
  }
  std::vector<std::string> messages;
};

class DesktopHostTest : public EngineTest {
 protected:
  DesktopHostTest() {
    Host::Install(host);
    Web::ReplaceOpener([this](const std::string& address) {
      opened.push_back(address);
      return true;
    });
  }
  // The opener set above holds a pointer to this fixture, so it has to go before the fixture does.
  ~DesktopHostTest() override { Web::ReplaceOpener({}); }

  std::vector<std::string> Answers() {
    // A frame is run first so that pending messages can arrive. The exchange then empties the
    // inbox, and each call returns only what came since the last one.
    Frames();
    return std::exchange(inbox->messages, {});
  }

  std::shared_ptr<Host> host = std::make_shared<DesktopHost>([](float /*seconds*/) { return Node::Create("Card"); });
  Ref<Inbox> inbox = Node::Create("TarveskCMS")->Add<Inbox>();
  std::vector<std::string> opened;
};

TEST_F(DesktopHostTest, AnswersTheBridgesQuestionsAndRefusesWhatItDoesNotKnow) {
  struct Case {
    std::string method;
    std::vector<HostArgument> arguments;
    std::string answer;
  };
  // Most answers repeat the arguments behind # signs, which ties an answer to its question; the
  // one from getValueFromServer has nothing before its first #.
  for (const Case& asked : std::vector<Case>{{"isActionLoaded", {"Reward"}, "isActionLoadedResult Ready#Reward"},
                                             {"isActionLoaded", {"Other"}, "isActionLoadedResult NotReady#Other"},
                                             {"showBanner", {}, "BannerAlert Unavailable"},
                                             {"IsInterstitialReady", {"4"}, "InterstitialStatus NotReady#4"},
                                             {"getValueFromServer", {"3", "7"}, "ReturnedValueFromServer #3#7"}}) {
    EXPECT_TRUE(host->Call(asked.method, asked.arguments));
    EXPECT_THAT(Answers(), ElementsAre(asked.answer));
  }
  host->Call("getCurrentTimeFromServer", {});
  EXPECT_THAT(Answers(), ElementsAre(testing::MatchesRegex("CurrentTime ..\\...\\.2027 ..:..:00")));

  EXPECT_FALSE(host->Call("ShareToAnyone", {"a", "b"}));
  EXPECT_FALSE(host->Call("cancelNotification", {"1"}));
  EXPECT_FALSE(host->Call("startAction", {"Dance"}));
}

TEST_F(DesktopHostTest, AVideoHoldsTheInputForFiveSecondsAndPaysOnce) {
  host->Call("startAction", {"Reward"});
  // The second request comes while the first video is running and has to be dropped, so input is
  // turned off once.
  host->Call("startAction", {"Reward"});
  engine.RunFor(4.9F);
  EXPECT_THAT(Answers(), ElementsAre("TurnOffUserInteraction "));
  EXPECT_TRUE(Scene::Find("Card"));

  // By the end of this 10.9 seconds have passed, enough for a second video of five seconds to have
  // followed the first. The exact list shows that none did and that one reward was paid.
  engine.RunFor(6);
  EXPECT_THAT(Answers(), ElementsAre("TurnOnUserInteraction ", "RewardFinished 1"));
  EXPECT_FALSE(Scene::Find("Card"));
}

TEST_F(DesktopHostTest, SharesOnlyTheGamesOwnPictures) {
  const TemporaryFolder elsewhere;
  for (const Path& file : {home.Get() / "mine.png", home.Get() / "notes.txt", elsewhere.Get() / "theirs.png"}) {
    ASSERT_TRUE(Files::Write(file, "bytes"));
  }
  // The last path begins with the home folder but climbs out of it through "..", so comparing the
  // beginnings of paths as text would not be enough to refuse it.
  for (const Path& refused : {home.Get() / "notes.txt", home.Get() / "missing.png", elsewhere.Get() / "theirs.png",
                              home.Get() / ".." / elsewhere.Get().filename() / "theirs.png"}) {
    EXPECT_FALSE(host->Call("ShareToTwitter", {refused.string(), ""})) << refused;
  }
  EXPECT_TRUE(host->Call("ShareToTwitter", {(home.Get() / "mine.png").string(), "Hello"}));
  // What is opened is a picture in the host folder, not the file named in the call, and the single
  // address shows that the refused calls opened nothing.
  EXPECT_THAT(opened, ElementsAre(HasSubstr("host/shared-post.png")));
  EXPECT_EQ(Files::Read(home.Get() / "host/shared-post.txt"), "Hello");
}

TEST_F(DesktopHostTest, SaysWhereASharedPictureWentEvenWhenNoViewerOpensIt) {
  std::vector<std::pair<Path, bool>> told;
  DesktopHost sharing([](float /*seconds*/) { return Node::Create("Card"); }, {},
                      [&](const Path& picture, bool opened) {
                        told.emplace_back(picture, opened);
                        return Node::Create("Told");
                      });
  ASSERT_TRUE(Files::Write(home.Get() / "mine.png", "bytes"));
  EXPECT_FALSE(sharing.Call("ShareToInstagram", {(home.Get() / "missing.png").string(), ""}));
  EXPECT_TRUE(told.empty());

  EXPECT_TRUE(sharing.Call("ShareToInstagram", {(home.Get() / "mine.png").string(), ""}));
  // From here on no viewer opens. Call then returns false, yet the callback still hears the path,
  // with false beside it.
  Web::ReplaceOpener([](const std::string&) { return false; });
  EXPECT_FALSE(sharing.Call("ShareToTwitter", {(home.Get() / "mine.png").string(), "Hi"}));
  EXPECT_THAT(told, ElementsAre(std::pair{home.Get() / "host/shared-picture.png", true},
                                std::pair{home.Get() / "host/shared-post.png", false}));
  Frames();
  EXPECT_EQ(std::ranges::count_if(Scene::Root().Children(), [](const Ref<Node>& top) { return top->name == "Told"; }),
            1)
      << "A second share replaces the first one's card.";
}

TEST_F(DesktopHostTest, ItsRecordsStaySmall) {
  // About five million bytes go in, against a limit of 300,000 for the whole folder, so old lines
  // have to be dropped while the newest stays at the end.
  for (int line = 0; line < 1000; ++line) host->Call("flurryAnalytics", {std::string(5000, 'x')});
  host->Call("flurryAnalytics", {"the last"});

  std::uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(home.Get() / "host")) bytes += file.file_size();
  EXPECT_LT(bytes, 300'000);
  EXPECT_THAT(Files::Read(home.Get() / "host/analytics.txt").value(), testing::EndsWith("the last\n"));
}

TEST(Journals, APipeOrASecondNameInThePlaceOfTheLogOrAJournalIsSetAsideAndNeverWaitedForOrWrittenThrough) {
  namespace fs = std::filesystem;
  const TemporaryFolder elsewhere;
  for (const bool pipes : {true, false}) {
    SCOPED_TRACE(pipes ? "pipes" : "second names");
    const TemporaryFolder home;
    const Path log = home.Get() / "log.txt";
    const Path journal = home.Get() / "host/analytics.txt";
    fs::create_directories(journal.parent_path());
    for (const Path& file : {log, journal}) {
      const Path outside = elsewhere.Get() / file.filename();
      ASSERT_TRUE(Files::Write(outside, "theirs"));
      if (pipes) {
        // Opening a pipe for writing normally waits until somebody opens it for reading, and
        // nobody here does.
        ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
      } else {
        // Both names now lead to one file, so writing to it through the home would change the
        // bytes outside as well.
        fs::create_hard_link(outside, file);
      }
    }
    // A hang must not stop the whole run, so the engine starts in a child, which the alarm ends
    // after 30 seconds; the status is then not 0.
    const AnotherPlayer::Ending ending = AnotherPlayer::InChild([&] {
      alarm(30);  // what waits for a reader that never comes
      const LogCapture log;
      const Engine engine({.dataFolder = ShippedData(), .homeFolder = home.Get()});
      Log::Warning("a line for the log");
      DesktopHost([](float /*seconds*/) { return Node::Create("Card"); }).Call("flurryAnalytics", {"a line for it"});
    });
    EXPECT_EQ(ending.status, 0) << ending.said;
    for (const Path& file : {log, journal}) {
      EXPECT_EQ(Files::Read(elsewhere.Get() / file.filename()), "theirs");
      // symlink_status looks at the entry itself, so even a link to a regular file would not pass.
      // The count of 1 below means that the new file shares its bytes with no other name.
      EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::regular) << file;
      EXPECT_EQ(fs::hard_link_count(file), 1) << file;
      if (pipes) {
        EXPECT_EQ(fs::status(file.string() + ".unused").type(), fs::file_type::fifo) << file;
      }
    }
    // With value_or a missing file fails the match and is reported, where value() would throw.
    EXPECT_THAT(Files::Read(log).value_or(""), HasSubstr("a line for the log"));
    EXPECT_THAT(Files::Read(journal).value_or(""), HasSubstr("a line for it"));
  }
}

using LeavingTest = GameTest;

TEST_F(LeavingTest, TheBackKeyAsksFirstAndLeavingRecordsAReminderThatTheNextStartCancels) {
  UseHome("full-shop");
  Start();
  Drive("wait 5\nkey Escape\nwait 1\nexpect shown LeaveCard/AskToLeave/Card/Buttons/StayBtn\ntap StayBtn\nwait 1");
  EXPECT_FALSE(Scene::Find("LeaveCard"));
  EXPECT_FALSE(GlobalVariables::clickedOnGUI) << "The shop answers the pointer again.";
  Drive("key Escape\nwait 1\nexpect shown LeaveCard\nkey Escape\nwait 1");
  EXPECT_FALSE(Scene::Find("LeaveCard")) << "A second back key takes the question away.";
  EXPECT_FALSE(driver->HasQuit());

  Drive("key Escape\nwait 1\ntap LeaveBtn");
  EXPECT_TRUE(driver->HasQuit());
  Restart(60);
  Wait(1);

  // Read after the restart, so it covers what the first run scheduled and what the second start
  // cancelled.
  const std::string record = Files::Read(options.home / "host/notifications.txt").value();
  EXPECT_THAT(Split(Trimmed(record), '\n'),
              testing::Contains(testing::ContainsRegex("scheduled [0-9]+ in [1-9][0-9]* s: Your dresses")));
  EXPECT_THAT(Split(Trimmed(record), '\n').back(), HasSubstr("cancelled"));

  // Each back key schedules one, but never while another is still pending.
  std::set<int> pending;
  for (const std::string& line : Split(Trimmed(record), '\n')) {
    int id = 0;
    // Finds the word and reads the number right behind it: "scheduled 7 in 60 s" gives 7. Without
    // the word or a number it returns false and leaves id as it was.
    const auto numberAfter = [&](const std::string& word) {
      const std::size_t at = line.find(word);
      return at != std::string::npos && std::sscanf(line.c_str() + at + word.size(), "%d", &id) == 1;
    };
    if (numberAfter("scheduled ")) {
      EXPECT_THAT(pending, testing::IsEmpty()) << line;
      pending.insert(id);
    } else if (numberAfter("cancelled ")) {
      pending.erase(id);
    }
  }
  EXPECT_THAT(pending, testing::IsEmpty());
}

TEST_F(DesktopHostTest, WithoutAnAskerTheExitActionClosesTheGameAtOnce) {
  EXPECT_TRUE(host->Call("startAction", {"exit"}));
  EXPECT_TRUE(Engine::QuitRequested());
  // The request is asked of the class and not of this fixture's engine, so it is withdrawn before
  // the test ends.
  Engine::CancelQuit();
}

using SharingTest = GameTest;

TEST_F(SharingTest, TheShopSaysWhereItPutTheSharedPicture) {
  UseHome("full-shop");
  Start();
  Drive("wait 5\ntap ShareBtn\nuntil shown ScreenShot/Card/Picture 2\nwait 0.5\ntap SharePicture\nwait 1");
  Drive("expect shown PictureCard/Saved/Card/OkBtn");
  // The path is taken from the card itself, as the player reads it. Only its end is compared,
  // since the part before it depends on where the home folder lies.
  const std::string shown = Scene::Find("PictureCard")->Find("Saved/Card/Path")->Get<Text>()->text;
  EXPECT_THAT(shown, testing::EndsWith("/host/shared-picture.png"));
  EXPECT_TRUE(Files::Read(options.home / "host/shared-picture.png"));
  Drive("expect text PictureCard/Saved/Card/_pictureSaved Your picture is saved\ntap OkBtn\nwait 1");
  EXPECT_FALSE(Scene::Find("PictureCard"));

  // The back key takes the card away, and only the card.
  Drive("tap SharePicture\nwait 1\nexpect shown PictureCard/Saved/Card/OkBtn\nkey escape\nwait 1");
  EXPECT_FALSE(Scene::Find("PictureCard"));
  Drive("expect shown ScreenShot/Card/Picture");
}

}  // namespace
}  // namespace sorvane
