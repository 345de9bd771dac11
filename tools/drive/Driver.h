#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Game.h"
#include "drive/FrameStats.h"
#include "engine/platform/Devices.h"
#include "engine/scene/Node.h"

namespace sorvane {

/// A command did not hold.
class DriveFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct DriveOptions {
  Path home;
  Path data;
  std::string scene = "shop";
  int width = 0;  ///< The scene's own size when zero.
  int height = 0;
  std::uint64_t seed = 1;
  Moment now = *Clock::Parse("2027-01-31T12:00:00+00:00");

  /// KEY=VALUE, written to the settings store before the start.
  std::vector<std::string> settings;

  /// In place of the desktop's host.
  std::shared_ptr<Host> host;
};

/// Plays the game with no display, on a clock of its own, through pointer, keys and focus alone.
class Driver {
 public:
  explicit Driver(const DriveOptions& options);

  /// One command, as docs/DRIVE.md lists them; answers what it prints, or throws `DriveFailure`.
  std::string Run(std::string_view line);
  void RunScript(std::string_view script);

  void Frames(int count);
  void Wait(float seconds);

  /// Runs frames until the condition holds; false when `seconds` have passed first.
  bool Until(const std::function<bool()>& condition, float seconds);

  /// Runs the loading scene, if the game starts with one, to its end.
  void FinishLoading();

  /// Presses on a screen point for that long and lets go.
  void Press(const Vec2& point, float seconds = 0);
  /// The same where a node is on screen; fails when it is off screen or a control covers it.
  void Press(const Ref<Node>& target, float seconds = 0);

  void Drag(const Vec2& from, const Vec2& to, float seconds, int button = 0);
  void PressKey(KeyCode key);

  /// Two fingers around the middle of the screen move apart by `pixels`, and turn anticlockwise by `degrees`.
  void TwoFingers(float pixels, float degrees);

  void DrawEveryFrame(bool draw) { drawing = draw; }

  /// While set, a request to quit is forgotten; else it runs the quit steps, after which no frame runs.
  void IgnoreQuit(bool ignore) { ignoresQuit = ignore; }
  bool HasQuit() const { return quit; }

  Engine& GetEngine() { return game.GetEngine(); }
  FrameStats& Stats() { return stats; }

 private:
  Game game;
  FrameStats stats;
  bool drawing = false;
  bool ignoresQuit = false;
  bool quit = false;
};

}  // namespace sorvane
