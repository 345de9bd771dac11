/*
 * Keeps one game's options in a scratch folder and builds a new driver from them at each start.
 */
#include "support/GameTest.h"

namespace sorvane {

GameTest::GameTest() : options{.home = scratch.Get() / "home", .data = ShippedData()} {}

void GameTest::UseHome(std::string_view fixture) { CopyFolder(Fixture(fixture), options.home); }

void GameTest::UseCopyOfData() {
  options.data = scratch.Get() / "data";
  CopyFolder(ShippedData(), options.data);
}

void GameTest::Start() {
  // The old game is gone before the next is built on the same home.
  driver.reset();
  driver = std::make_unique<Driver>(options);
  driver->FinishLoading();
}

void GameTest::Restart(int seconds) {
  options.now = Clock::Now() + std::chrono::seconds(seconds);
  options.settings.clear();
  Start();
}

}  // namespace sorvane
