#pragma once

#include "drive/Driver.h"
#include "support/EngineTest.h"

namespace sorvane {

/// The real game without a display, played as a journey plays it. Set `options`, then `Start`. Any logged error fails
/// the test, unless a `LogCapture` collects it.
class GameTest : public testing::Test {
 protected:
  GameTest();

  /// Before `Start`: begin from a copy of a folder of tests/fixtures, or work on a copy of the data.
  void UseHome(std::string_view fixture);
  void UseCopyOfData();

  /// Starts the game and runs it through its loading scene, up to the first frame of the scene behind it.
  void Start();

  /// Quits, lets time pass and starts again on the same home. Static state stays as it is.
  void Restart(int seconds = 0);

  /// Commands of `drive`, one a line; the first that does not hold ends the test.
  void Drive(std::string_view script) { driver->RunScript(script); }

  void Wait(float seconds) { driver->Wait(seconds); }
  bool RunUntil(const std::function<bool()>& condition, float seconds) { return driver->Until(condition, seconds); }

  TemporaryFolder scratch;
  DriveOptions options;
  std::unique_ptr<Driver> driver;
};

}  // namespace sorvane
