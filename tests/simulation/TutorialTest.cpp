/*
 * Plays the tutorial and checks that it survives kills, restarts, random input, repeated step
 * endings and mouse gestures of different length and pace. Tests move forward with Reaches or
 * Newcomer::PlayUntil and read the progress through State(). KillAndRestart puts back the files as
 * they stood while the game ran, whereas Restart lets the running game end first. The settings in
 * options are handed over at Start(), so a test that forces a step and restarts later clears them
 * in between.
 */
#include <fmt/format.h>

#include <filesystem>

#include "core/LanguageManager.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "interface/menus/Menu.h"
#include "interface/popups/PopUpManager.h"
#include "simulation/ShopTest.h"
#include "simulation/tutorial/TutorialManager.h"
#include "support/Newcomer.h"

namespace sorvane {
namespace {

constexpr int hour = 3600;
// Holds as long as the states count up from 0 without gaps and Finished comes last; the loops
// below cast step numbers back to states.
constexpr int numOfStates = static_cast<int>(TutorialState::Finished) + 1;

/// Copies a folder as a kill would leave it, while the game may still be writing: a file that is renamed or removed
/// between the listing and the copy is simply not there.
void CopyAsItStands(const std::filesystem::path& from, const std::filesystem::path& to) {
  namespace fs = std::filesystem;
  // The calls given this code record a failure in it instead of throwing, and the loop goes on to
  // the next entry.
  std::error_code error;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from, error)) {
    const fs::path target = to / fs::relative(entry.path(), from);
    if (entry.is_directory(error)) {
      fs::create_directories(target, error);
    } else {
      fs::create_directories(target.parent_path(), error);
      fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing, error);
    }
  }
}

class TutorialTest : public ShopTest {
 protected:
  static TutorialState State() { return SC::tutorialManager->ReturnCurrentState(); }

  // Compares with >=, so a state that was already passed counts as reached and a step that goes by
  // between two checks does no harm.
  bool Reaches(TutorialState state) {
    return Newcomer::PlayUntil(
        *driver, [state] { return State() >= state; }, 240);
  }

  /// Starts again an hour later from the files as they are now, without the saves of a quit.
  void KillAndRestart() {
    const TemporaryFolder snapshot;
    // The copy has to come before driver.reset(), because ending the game may still write to the
    // home folder. Whatever it writes there is wiped before the snapshot is put back.
    CopyAsItStands(options.home, snapshot.Get());
    options.now = Clock::Now() + std::chrono::seconds(hour);
    driver.reset();
    std::filesystem::remove_all(options.home);
    std::filesystem::copy(snapshot.Get(), options.home, std::filesystem::copy_options::recursive);
    Start();
  }
};

TEST_F(TutorialTest, ResumesAtEachStepAfterAKill) {
  Start();
  for (int step = 0; step < numOfStates; ++step) {
    ASSERT_TRUE(Reaches(static_cast<TutorialState>(step))) << NameOf(State());
    // Reaches may stop beyond the step asked for, so the restarted game is compared with the state
    // actually reached.
    const TutorialState reached = State();
    KillAndRestart();
    ASSERT_EQ(State(), reached);
  }
  EXPECT_THAT(SC::storageManager->listOfRacks, testing::SizeIs(1));
  EXPECT_TRUE(Dress(1001)->learned);
}

TEST_F(TutorialTest, AKillWhileTheRackIsBuiltLosesNeitherRackNorCoins) {
  options.settings = {"tutorial=SetRack"};
  Start();
  // Without this the next start would be told SetRack again, and the test would not show what the
  // saved files hold.
  options.settings.clear();
  // Coins below the starting sum are the sign that the rack has been paid for.
  ASSERT_TRUE(Newcomer::PlayUntil(
      *driver, [] { return Coins() < GlobalVariables::startMoney; }, 30));
  Wait(0.5F);
  // The snapshot can hold only what is on disk, so the settings are written out before the kill.
  Settings::SaveNow();
  const int coins = Coins();

  KillAndRestart();
  EXPECT_THAT(SC::storageManager->listOfRacks, testing::SizeIs(1));
  EXPECT_EQ(Coins(), coins);
}

/// Among these moments are a rack being built, a design or an order under way, and the pause after each step.
TEST_F(TutorialTest, FinishesWhenRestartedAnHourLaterAfterEveryFewTaps) {
  options.settings = {"tutorial=SetRack"};
  Start();
  options.settings.clear();

  // The order matters. An empty list of ordered clothes is also true before anything is ordered,
  // and it means that the order has left storage only because the moment before it saw one there.
  const std::vector<std::function<bool()>> moments{
      [] { return !SC::storageManager->listOfRacks.empty() && SC::storageManager->listOfRacks[0]->purchased; },
      [] { return !SC::storageManager->listOfLearningClothesInStorage.empty(); },
      [] { return Settings::GetInt("gems") > GlobalVariables::startGems; },
      [] { return !SC::storageManager->listOfOrderedClothesInStorage.empty(); },
      [] { return SC::storageManager->listOfOrderedClothesInStorage.empty(); },
      [] { return PiecesOnRacks() > 0; },
      [] { return State() == TutorialState::CollectMoney && CoinsInRegisters() == 0; }};
  for (const auto& moment : moments) {
    ASSERT_TRUE(Newcomer::PlayUntil(*driver, moment, 120)) << NameOf(State());
    const TutorialState before = State();
    Restart(hour);
    ASSERT_EQ(State(), before);
  }
  EXPECT_TRUE(Reaches(TutorialState::Finished)) << NameOf(State());
  EXPECT_THAT(SC::storageManager->listOfRacks, testing::SizeIs(1));
}

TEST_F(TutorialTest, CanBeFinishedAfterAnyMonkeying) {
  const int seeds = LongRun() ? 20 : 2;
  for (int seed = 1; seed <= seeds; ++seed) {
    // The running game is ended before its home changes. A folder of its own for each seed keeps
    // the progress of one round out of the next.
    driver.reset();
    options.home = scratch.Get() / ("monkey" + std::to_string(seed));
    options.seed = seed;
    Start();
    for (int step = static_cast<int>(TutorialState::SetRack); step < numOfStates; ++step) {
      ASSERT_TRUE(Reaches(static_cast<TutorialState>(step))) << NameOf(State()) << " with seed " << seed;
      // Random input may carry the tutorial past the next step, which Reaches accepts. After the
      // last step there is nothing left to disturb.
      if (!SC::tutorialManager->IsFinished()) Drive("monkey 60");
    }
  }
}

TEST_F(TutorialTest, TheSellAllButtonOfTheStockedRackWaitsForTheEnd) {
  Start();
  ASSERT_TRUE(Reaches(TutorialState::CollectMoney));
  const ElementPtr rack = SC::storageManager->listOfRacks.at(0);
  ASSERT_GT(rack->refToRackManager->countOfClothes, 0);
  // The path is kept as text, so it can be used after the restart, when the rack pointer is out of
  // date. It relies on the rack getting the same name when it is loaded.
  const std::string button = rack->refToModel->name + "/SellClothes/Face";
  Wait(1);
  Drive("expect hidden " + button);
  Restart();
  Wait(4);
  Drive("expect hidden " + button);

  ASSERT_TRUE(Reaches(TutorialState::Finished));
  Drive("until shown " + button + " 2");
}

TEST_F(TutorialTest, AStepEndsOnceAndAnUnknownStateStartsAtTheWelcome) {
  options.settings = {"tutorial=Nonsense"};
  Start();
  EXPECT_EQ(State(), TutorialState::Wellcome);
  Drive("until setting tutorial = Move 12");

  TutorialManager& tutorial = *SC::tutorialManager;
  // Reports a completed move on each of 110 frames, though the step may end only once and lead to
  // Rotate.
  for (int frame = 0; frame < 110; ++frame) {
    tutorial.CheckFinishMoveTut(tutorial.endDeltaMove);
    driver->Frames(1);
  }
  Drive("until setting tutorial = Rotate 1");
  tutorial.CheckFinishRotateTut(tutorial.endDeltaRotate + 1);
  // These two calls belong to other steps and arrive while Rotate is ending. They must not move
  // the state, which has to come out at Zoom, one step on.
  tutorial.FinishWellcomeTutWithClick();
  tutorial.FinishSetRack();
  Wait(1.9F);
  EXPECT_FALSE(tutorial.rotateMenu->Shown());
  Wait(5);
  EXPECT_EQ(State(), TutorialState::Zoom);
}

/// One gesture of the mouse, in shares of the window: "{w.25}" is a quarter of its width, "{w.1+h.82}" a tenth of its
/// width and 0.82 of its height.
struct MousePractice {
  const char* step;
  std::string script;
  // Whether the gesture is long enough to end the step; the short ones must leave the state as it
  // was.
  bool finishes;
};

// Replaces each pair of braces with a whole number of pixels by adding up its signed terms. In a
// window of 1024x576, "{w.1+h.82}" is 102.4 + 472.32 = 574.72 and becomes 575, and "{w.9-h.82}" is
// 921.6 - 472.32 = 449.28 and becomes 449. Each opening brace needs a closing one.
std::string InWindow(std::string script, int width, int height) {
  for (std::size_t at = 0; (at = script.find('{', at)) != std::string::npos;) {
    const std::size_t end = script.find('}', at);
    float pixels = 0;
    float sign = 1;
    for (std::size_t term = at + 1; term < end;) {
      // The next sign may lie beyond the closing brace or be missing altogether, so the term is
      // cut off at the brace.
      const std::size_t next = std::min(script.find_first_of("+-", term), end);
      const float whole = static_cast<float>(script[term] == 'w' ? width : height);
      // The share is written without its leading zero, so ".82" is read as "0.82".
      pixels += sign * whole * std::stof("0" + script.substr(term + 1, next - term - 1));
      sign = script[next] == '-' ? -1 : 1;
      term = next + 1;
    }
    script.replace(at, end - at + 1, std::to_string(RoundToInt(pixels)));
  }
  return script;
}

TEST_F(TutorialTest, EachCameraStepFinishesWithOneGestureOfTheMouseAtAnyPace) {
  // Ten single notches one way and ten back with 0.3 seconds between them, about 6 seconds in all,
  // as opposed to the same way in two sweeps.
  const std::string notchByNotch = [] {
    std::string notches;
    for (const char* way : {"1", "-1"}) {
      for (int notch = 0; notch < 10; ++notch) notches += fmt::format("wheel {}\nwait 0.3\n", way);
    }
    return notches;
  }();
  // Half the window's width finishes Move and a tenth does not. Zoom needs the wheel turned both
  // ways: 10 and back is enough, 12 in one direction is not.
  const std::vector<MousePractice> cases{
      {"Move", "drag {w.25} {h.5} {w.75} {h.5} 0.15", true},
      {"Move", "drag {w.75} {h.5} {w.25} {h.5} 2", true},
      {"Move", "drag {w.5} {h.25} {w.5} {h.75} 0.6", true},
      {"Move", "drag {w.45} {h.5} {w.55} {h.5} 0.6", false},
      {"Rotate", "rightdrag {w.1} {h.5} {w.1+h.82} {h.5} 0.3", true},
      {"Rotate", "rightdrag {w.9} {h.5} {w.9-h.82} {h.5} 3", true},
      {"Rotate", "rightdrag {w.5} {h.5} {w.55} {h.5} 1", false},
      {"Zoom", "wheel 10\nwait 0.5\nwheel -10", true},
      {"Zoom", notchByNotch, true},
      {"Zoom", "wheel 12", false},
  };
  for (const auto& [width, height] : {std::pair{1024, 576}, std::pair{1280, 720}}) {
    for (const MousePractice& practice : cases) {
      std::string script = InWindow(practice.script, width, height);
      SCOPED_TRACE(fmt::format("{}x{} {}: {}", width, height, practice.step, script.substr(0, script.find('\n'))));
      driver.reset();
      // Each case starts with an empty home, so progress saved by the case before cannot decide
      // this one.
      std::filesystem::remove_all(options.home);
      options.width = width;
      options.height = height;
      options.settings = {fmt::format("tutorial={}", practice.step)};
      Start();
      // The gesture waits until the menu of a camera step is up, and the state to compare with is
      // read only then.
      ASSERT_TRUE(RunUntil(
          [] {
            return SC::tutorialManager->moveMenu->Shown() || SC::tutorialManager->rotateMenu->Shown() ||
                   SC::tutorialManager->zoomMenu->Shown();
          },
          15));
      const TutorialState practised = State();
      Drive(script);
      Wait(3);
      EXPECT_EQ(State() != practised, practice.finishes);
    }
  }
}

/// The pixels of a part of the screen, drawn anew.
std::vector<Color32> PixelsOf(const Rect& area) {
  const Vec2 size = area.Size();
  const TexturePtr picture = Screen::ReadPixels(static_cast<int>(area.min.x), static_cast<int>(area.min.y),
                                                static_cast<int>(size.x), static_cast<int>(size.y));
  std::vector<Color32> pixels;
  // Row by row, so an index gives back its place: in an area 40 wide, index 85 is column 5 of row
  // 2.
  for (int y = 0; y < picture->Height(); ++y) {
    for (int x = 0; x < picture->Width(); ++x) pixels.push_back(Color32::From(picture->GetPixel(x, y)));
  }
  return pixels;
}

TEST_F(TutorialTest, TheHandPointsAtAPopUpsOnlyButtonWithoutHidingItsIcon) {
  // Each entry holds the step to start in, the call that opens the pop-up and the member of
  // PopUpManager where its form is found.
  const std::vector<std::tuple<const char*, std::function<void()>, PopUpForm PopUpManager::*>> asks{
      {"DesignCloth",
       [] { SC::popUpManager->ShowPopWithQuestionAndTexture(Question::startDesign, "", true, true, ""); },
       &PopUpManager::question},
      {"OrderClothes",
       [] { SC::popUpManager->ShowPopupBuyMaterial(Question::orderClothes, 85, true, true, "", true, false); },
       &PopUpManager::skipWaiting},
  };
  for (const auto& [step, ask, form] : asks) {
    SCOPED_TRACE(step);
    driver.reset();
    std::filesystem::remove_all(options.home);
    options.settings = {fmt::format("tutorial={}", step)};
    Start();
    ASSERT_TRUE(RunUntil([] { return SC::tutorialManager->hand->node->Active(); }, 15));
    ask();
    Wait(1);
    TutorialManager& tutorial = *SC::tutorialManager;
    const Ref<Node> ok = (*SC::popUpManager.*form).okBtn;
    ASSERT_EQ(tutorial.followObj, ok);
    EXPECT_TRUE(ok->Get<UiRect>()->ScreenArea().Contains(Vec2{tutorial.hand->node->Position()}))
        << "a tap under the hand presses the button";

    // Over one tap of the finger, the icon looks the same with the hand as without it.
    const Rect icon = ok->Find("Icon")->Get<UiRect>()->ScreenArea();
    const Ref<Image> finger = tutorial.hand->node->FindDescendant("Finger")->Get<Image>();
    for (int moment = 0; moment < 4; ++moment) {
      Wait(0.2F);
      const std::vector<Color32> shown = PixelsOf(icon);
      // Only the finger is switched off, and one frame is drawn without it, so a pixel that
      // differs is put down to the hand. It is switched on again for the next moment.
      finger->SetEnabled(false);
      driver->Frames(1);
      const std::vector<Color32> bare = PixelsOf(icon);
      finger->SetEnabled(true);
      int covered = 0;
      std::string where;
      for (std::size_t pixel = 0; pixel < bare.size(); ++pixel) {
        if (shown[pixel] == bare[pixel]) continue;
        ++covered;
        where += fmt::format(" {},{}", pixel % static_cast<std::size_t>(icon.Size().x),
                             pixel / static_cast<std::size_t>(icon.Size().x));
      }
      EXPECT_EQ(covered, 0) << "at " << moment << where;
    }
  }
}

}  // namespace
}  // namespace sorvane
