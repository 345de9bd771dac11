#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/base/Clock.h"
#include "engine/platform/Files.h"

namespace sorvane {

/// The game cannot start or go on. The message is one line for the player. Unlike other exceptions, it is not caught
/// when it leaves a component's step: it ends the program.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct EngineOptions {
  Path dataFolder;
  Path homeFolder;
  std::string title;
  int width = 1280;
  int height = 720;
  /// The smallest picture at which the interface stays readable: the window cannot be made smaller, and a smaller
  /// size asked for is raised to it.
  int smallestWidth = 0;
  int smallestHeight = 0;

  /// Without a window, frames are drawn off screen and only when asked for, and background work runs in lockstep.
  bool window = false;
  bool sound = false;

  std::optional<std::uint64_t> seed;
  std::optional<Moment> now;  ///< Starts a clock that moves with game time, in place of the device's.
};

/// Owns the running scene and the frame. One exists at a time.
class Engine {
 public:
  /// Throws `FatalError` when there is no display or another copy of the game uses the same folder.
  explicit Engine(const EngineOptions& options);
  /// Runs the quit steps, unless they have run, and destroys everything.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Plays in real time until a quit is asked for.
  void Run();

  /// One sixtieth of a second.
  void RunFrame(bool draw = false);
  void RunFor(float seconds);

  void SetFocus(bool focused);

  /// As when the player drags the window to that size: never below the smallest.
  void Resize(int width, int height);

  /// Runs the quit steps and writes the settings.
  void Quit();

  /// Ends `Run` after this frame.
  static void RequestQuit();
  /// What the window's close button does: a quit, unless the guard keeps the game open, to ask first.
  static void RequestClose();
  /// Answers whether the window may close now; an empty one always lets it. Signals quit all the same.
  static void GuardClose(std::function<bool()> mayClose);
  static bool QuitRequested();
  static void CancelQuit();

  /// Of the last frame.
  struct Timing {
    double logicMs = 0;
    double drawMs = 0;
  };
  Timing LastTiming() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace sorvane
