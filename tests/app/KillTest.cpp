#include <fcntl.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "core/SC.h"
#include "core/SaveManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/Settings.h"
#include "simulation/quests/QuestManager.h"
#include "simulation/storage/StorageManager.h"
#include "support/GameTest.h"
#include "world/elements/ElementObject.h"

namespace sorvane {
namespace {

/// Leads the processes that are killed to the folder of the one that watches them.
constexpr const char* folderVariable = "SORVANE_KILL_TEST_FOLDER";

void KillMeAfter(int microseconds) {
  std::signal(SIGALRM, [](int) { raise(SIGKILL); });
  const itimerval timer{.it_value = {.tv_usec = microseconds}};
  setitimer(ITIMER_REAL, &timer, nullptr);
}

/// Starts the game, checks that the shop, the quests and the settings are each at least as new as the last save that
/// was completed, and saves on and on until the kill comes. Each save carries its number in all three.
[[noreturn]] void SaveUntilKilled(const Path& folder, int round) {
  const int tally = open((folder / "completed").c_str(), O_RDWR | O_CREAT, 0600);
  int completed = 0;
  if (pread(tally, &completed, sizeof completed, 0) < 0) std::abort();

  const LogCapture log;
  Driver driver({.home = folder / "home", .data = ShippedData()});
  driver.FinishLoading();
  int& inShop = SC::storageManager->listOfCashRegisters.at(0)->amountOfCash;
  int& inQuests = SC::questManager->questCount;
  const bool intact = std::min({inShop, inQuests, Settings::GetInt("saves")}) >= completed;
  if (!intact || !log.warnings.empty() || !log.errors.empty()) std::abort();

  KillMeAfter(Dice(round).Int(1, 30'000));
  for (int number = completed + 1;; ++number) {
    inShop = inQuests = number;
    Settings::SetInt("saves", number);
    if (!SC::saveManager->SaveAll() || !Settings::SaveNow()) std::abort();
    if (pwrite(tally, &number, sizeof number, 0) < 0) std::abort();
  }
}

TEST(Kills, TheGameAlwaysComesBackWithTheLastCompletedSave) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::optional<TemporaryFolder> folder;
  if (!std::getenv(folderVariable)) setenv(folderVariable, folder.emplace().Get().c_str(), 1);

  for (int round = 0; round < (LongRun() ? 500 : 8); ++round) {
    ASSERT_EXIT(SaveUntilKilled(std::getenv(folderVariable), round), testing::KilledBySignal(SIGKILL), "") << round;
  }
  EXPECT_TRUE(Files::Exists(folder->Get() / "home/SAVED_DESIGNS/House_01.xml"));
}

}  // namespace
}  // namespace sorvane
