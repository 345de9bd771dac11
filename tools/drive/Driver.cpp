/*
 * Drives the engine frame by frame and feeds it input between frames. Waits, presses, drags and
 * gestures come down to Frames, which runs the engine, collects its timings and notices a request
 * to quit. An input method first sets the state in InputFeed and then runs frames, since the game
 * can answer only while frames run. Script lines go to RunCommand, which is handed this driver to
 * act on, and a failure surfaces as DriveFailure.
 */
#include "drive/Driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "drive/Commands.h"
#include "drive/Targets.h"
#include "engine/base/Strings.h"
#include "engine/platform/InputFeed.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Time.h"

namespace sorvane {
namespace {

/// A quick click, and the moment a hand needs before the next.
constexpr int leastPressFrames = 3;
constexpr int framesAfterRelease = 3;

// TwoFingers places the fingers once more than this, as it counts from step 0 to this step
// inclusive.
constexpr int gestureFrames = 30;
constexpr float longestLoadSeconds = 30;

// Rounds to the nearest frame, so a very short span may give 0; callers that need a frame set
// their own minimum.
int FramesIn(float seconds) { return RoundToInt(seconds * Time::framesPerSecond); }

// Only the first equals sign splits, so "a=b=c" stores "b=c" under "a". A value that ParseInt
// accepts is stored as a number, else as text.
void StoreSetting(const std::string& assignment) {
  const std::size_t equals = assignment.find('=');
  if (equals == std::string::npos) throw DriveFailure(fmt::format("{} is not KEY=VALUE", assignment));
  const std::string key = assignment.substr(0, equals);
  const std::string value = assignment.substr(equals + 1);
  const std::optional<int> number = ParseInt(value);
  number ? Settings::SetInt(key, *number) : Settings::SetString(key, value);
}

GameOptions ForGame(const DriveOptions& options) {
  return {.program = options.scene,
          .engine = {.dataFolder = options.data,
                     .homeFolder = options.home,
                     .width = options.width,
                     .height = options.height,
                     .seed = options.seed,
                     .now = options.now},
          .host = options.host,
          .beforeFirstScene = [settings = options.settings] { std::ranges::for_each(settings, StoreSetting); }};
}

}  // namespace

Driver::Driver(const DriveOptions& options) : game(ForGame(options)) {}

std::string Driver::Run(std::string_view line) { return RunCommand(*this, line); }

void Driver::RunScript(std::string_view script) {
  for (const std::string& line : Split(script, '\n')) {
    try {
      fmt::print("{}", Run(line));
    } catch (const DriveFailure& failure) {
      // The failure ends the script here, after the output of the earlier lines has been printed.
      throw DriveFailure(fmt::format("{}: {}", Trimmed(line), failure.what()));
    }
  }
}

void Driver::Frames(int count) {
  Engine& engine = GetEngine();
  for (; count > 0 && !quit; --count) {
    engine.RunFrame(drawing);
    stats.logicMs.push_back(engine.LastTiming().logicMs);
    // Frames that are not drawn leave no sample, so drawMs can be shorter than logicMs.
    if (drawing) stats.drawMs.push_back(engine.LastTiming().drawMs);

    // Cancelling has to come before the query below, or an ignored request would still set `quit`
    // and stop all later frames.
    if (ignoresQuit) Engine::CancelQuit();
    quit = Engine::QuitRequested();
    if (quit) engine.Quit();
  }
}

void Driver::Wait(float seconds) { Frames(FramesIn(seconds)); }

// The condition is tested before the first frame and again after the last. With two frames allowed
// it is tested three times, and with none it can still answer true if it holds already.
bool Driver::Until(const std::function<bool()>& condition, float seconds) {
  for (int left = FramesIn(seconds); !condition(); --left) {
    if (left <= 0 || quit) return false;
    Frames(1);
  }
  return true;
}

void Driver::FinishLoading() {
  if (!Until([this] { return game.Loaded(); }, longestLoadSeconds)) throw DriveFailure("the scene did not load");
}

void Driver::Press(const Vec2& point, float seconds) {
  InputFeed::MoveMouse(point);
  InputFeed::SetButton(0, true);
  Frames(std::max(FramesIn(seconds), leastPressFrames));
  InputFeed::SetButton(0, false);
  Frames(framesAfterRelease);
}

void Driver::Press(const Ref<Node>& target, float seconds) { Press(Targets::PressPoint(target), seconds); }

// The button goes down and a frame runs at `from` before the pointer moves, so that the drag
// starts there. At least one step is taken, and the last has a share of 1, which ends at `to`
// before the release.
void Driver::Drag(const Vec2& from, const Vec2& to, float seconds, int button) {
  InputFeed::MoveMouse(from);
  InputFeed::SetButton(button, true);
  Frames(1);
  const int steps = std::max(FramesIn(seconds), 1);
  for (int step = 1; step <= steps; ++step) {
    InputFeed::MoveMouse(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    Frames(1);
  }
  InputFeed::SetButton(button, false);
  Frames(framesAfterRelease);
}

void Driver::TwoFingers(float pixels, float degrees) {
  const float narrowest = std::min(Screen::Size().x, Screen::Size().y) / 4;
  const auto place = [&](float way, bool down) {
    const float angle = Radians(degrees * way);
    // The spread does not fall below `narrowest`, whichever way the fingers go. If that is 200,
    // 100 pixels take it from 200 to 300, and -100 pixels from 300 to 200.
    const float spread = narrowest + std::max(-pixels, 0.0F) + pixels * way;
    const Vec2 reach = Vec2{std::cos(angle), std::sin(angle)} * (spread / 2);
    InputFeed::SetFinger(0, Screen::Size() * 0.5F - reach, down);
    InputFeed::SetFinger(1, Screen::Size() * 0.5F + reach, down);
    Frames(1);
  };
  for (int step = 0; step <= gestureFrames; ++step) place(static_cast<float>(step) / gestureFrames, true);
  // Lifts both fingers where the last step left them, so the release adds no movement.
  place(1, false);
  Frames(framesAfterRelease);
}

// Down and up are both fed before the next frame, unlike Press, which holds its button over
// several frames.
void Driver::PressKey(KeyCode key) {
  InputFeed::SetKey(key, true);
  InputFeed::SetKey(key, false);
  Frames(framesAfterRelease);
}

}  // namespace sorvane
