#include <fcntl.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string_view>
#include <vector>

#include "core/GlobalVariables.h"
#include "core/SC.h"
#include "core/SaveManager.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/Settings.h"
#include "simulation/quests/QuestManager.h"
#include "simulation/storage/StorageManager.h"
#include "support/GameTest.h"
#include "world/building/House.h"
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

/// What every temporary of the three files is made to lead to, before each round.
Path Elsewhere(const Path& folder) { return folder / "someone else's file"; }

std::vector<Path> Temporaries(const Path& home) {
  std::vector<Path> temporaries;
  for (const Path& file :
       {home / "settings.xml", home / "SAVED_DESIGNS/House_01.xml", home / "SAVED_DESIGNS/ActiveQuests.xml"}) {
    temporaries.push_back(file.string() + ".new");
    temporaries.push_back(Files::PreviousOf(file).string() + ".new");
  }
  return temporaries;
}

/// A kill leaves a stale temporary behind now and then; these lead out of the home.
void PlantLinks(const Path& folder) {
  for (const Path& temporary : Temporaries(folder / "home")) {
    std::filesystem::create_directories(temporary.parent_path());
    std::filesystem::remove(temporary);
    std::filesystem::create_symlink(Elsewhere(folder), temporary);
  }
}

/// Some rounds play at the last second of the year 9999, east of Greenwich, where it is already the year 10000.
DriveOptions OptionsFor(const Path& folder, int round) {
  DriveOptions options{.home = folder / "home", .data = ShippedData()};
  if (round % 3 == 2) {
    setenv("TZ", "AAA-9", 1);
    tzset();
    options.now = *Clock::Parse("9999-12-31T23:59:59+00:00");
  }
  return options;
}

/// Some other rounds save with the counters of the game near their ends, as only a very long game would leave them:
/// the furniture's ids at the last ints and the quests drawn past a billion.
constexpr int questsNearTheEnd = std::numeric_limits<int>::max() / 2;

void NumberFurnitureFromTheEnd() {
  int id = std::numeric_limits<int>::max();
  for (const FloorPtr& storey : GlobalVariables::house->listOfFloors) {
    for (const ElementPtr& element : storey->listOfElements) element->id = id--;
  }
}

/// Answers whether a second copy of the game was refused the home, after its lock file, if any, was deleted.
bool SecondCopyIsRefused(const Path& home) {
  std::filesystem::remove(home / "lock");
  try {
    const Engine second({.dataFolder = ShippedData(), .homeFolder = home});
  } catch (const FatalError& refusal) {
    return std::string_view(refusal.what()).find("Another copy") != std::string_view::npos;
  }
  return false;
}

/// Starts the game, checks that the shop, the quests and the settings are each at least as new as the last save that
/// was completed, and that no second copy can start on its home, and saves on and on until the kill comes. Each save
/// carries its number in all three.
[[noreturn]] void SaveUntilKilled(const Path& folder, int round) {
  const int tally = open((folder / "completed").c_str(), O_RDWR | O_CREAT, 0600);
  int completed = 0;
  if (pread(tally, &completed, sizeof completed, 0) < 0) std::abort();

  const LogCapture log;
  Driver driver(OptionsFor(folder, round));
  driver.FinishLoading();
  int& inShop = SC::storageManager->listOfCashRegisters.at(0)->amountOfCash;
  int& inQuests = SC::questManager->questCount;
  const bool intact = std::min({inShop, inQuests, Settings::GetInt("saves")}) >= completed;
  if (!intact || !log.warnings.empty() || !log.errors.empty()) std::abort();
  if (!SecondCopyIsRefused(folder / "home")) std::abort();

  const bool nearTheEnd = round % 3 == 1;
  if (nearTheEnd) NumberFurnitureFromTheEnd();
  KillMeAfter(Dice(round).Int(1, 30'000));
  for (int number = completed + 1;; ++number) {
    inShop = number;
    inQuests = number + (nearTheEnd ? questsNearTheEnd : 0);
    Settings::SetInt("saves", number);
    if (!SC::saveManager->SaveAll() || !Settings::SaveNow()) std::abort();
    if (pwrite(tally, &number, sizeof number, 0) < 0) std::abort();
  }
}

TEST(Kills, TheGameAlwaysComesBackWithTheLastCompletedSave) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::optional<TemporaryFolder> folder;
  if (!std::getenv(folderVariable)) setenv(folderVariable, folder.emplace().Get().c_str(), 1);

  const Path watched = std::getenv(folderVariable);
  ASSERT_TRUE(Files::Write(Elsewhere(watched), "theirs"));
  for (int round = 0; round < (LongRun() ? 500 : 8); ++round) {
    PlantLinks(watched);
    ASSERT_EXIT(SaveUntilKilled(watched, round), testing::KilledBySignal(SIGKILL), "") << round;
  }
  EXPECT_TRUE(Files::Exists(folder->Get() / "home/SAVED_DESIGNS/House_01.xml"));
  EXPECT_EQ(Files::Read(Elsewhere(watched)), "theirs");
  for (const Path& temporary : Temporaries(watched / "home")) {
    const Path file = temporary.parent_path() / temporary.stem();
    EXPECT_FALSE(std::filesystem::is_symlink(file)) << file;
  }
}

}  // namespace
}  // namespace sorvane
