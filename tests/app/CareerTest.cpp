#include <fmt/format.h>

#include "app/Bot.h"
#include "core/GlobalVariables.h"
#include "core/SC.h"
#include "core/SaveManager.h"
#include "engine/scene/Time.h"
#include "simulation/economy/ExperienceManager.h"
#include "simulation/economy/GemsManager.h"
#include "simulation/economy/MoneyManager.h"
#include "simulation/quests/QuestManager.h"
#include "simulation/racks/RackManager.h"
#include "simulation/storage/StorageManager.h"
#include "simulation/tutorial/TutorialManager.h"
#include "support/GameTest.h"
#include "support/Newcomer.h"
#include "world/building/House.h"

namespace sorvane {
namespace {

constexpr int minute = 60;
constexpr int hour = 60 * minute;

/// She plays for an hour on her first day, and then every morning and every evening.
constexpr int firstVisit = hour;
constexpr int laterVisit = 15 * minute;
constexpr int betweenVisits = 12 * hour;

/// No level and no quest may take longer, in play time.
constexpr double longestLevel = 90 * minute;

class CareerTest : public GameTest {
 protected:
  static int Level() { return ExperienceManager::Instance()->Level(); }

  /// She has nothing to sell, nothing on the way, and too little to order the cheapest dress.
  static bool Ruined() {
    const auto stocked = [](const ElementPtr& rack) { return rack->refToRackManager->countOfClothes > 0; };
    return MoneyManager::Instance()->Money() < GlobalVariables::FindOrder("Dresses", 1001)->buyPrice &&
           SC::storageManager->listOfOrderedClothesInStorage.empty() &&
           std::ranges::none_of(SC::storageManager->listOfRacks, stocked);
  }

  void Visit(int seconds, int goal) {
    for (const double end = played + seconds; played < end && Level() < goal;) {
      const double before = Time::Elapsed();
      bot.Act(*driver);
      played += Time::Elapsed() - before;
      while (Level() > std::ssize(reachedAt)) NoteLevel();

      ASSERT_FALSE(Ruined()) << "at level " << Level();
      ASSERT_THAT(SC::questManager->listOfActiveQuests, testing::Not(testing::IsEmpty()));
      if (bot.questsCollected != std::exchange(questsSeen, bot.questsCollected)) lastQuestAt = played;
      ASSERT_LT(played - lastQuestAt, longestLevel) << SaveManager::QuestsDocument().ToDocument() << Mishaps();
      ASSERT_LT(played - reachedAt.back(), longestLevel) << "at level " << Level();
    }
  }

  void NoteLevel() {
    reachedAt.push_back(played);
    fmt::print("level {:2} after {:5.1f} minutes, on day {:2}: {} coins, {} gems, {} rooms, {} racks, {} quests done\n",
               reachedAt.size(), played / minute, 1 + visits / 2, MoneyManager::Instance()->Money(),
               GemsManager::Instance()->Gems(), 1 + GlobalVariables::house->ReturnCurrentFloor()->currentUpgradeOfRoom,
               SC::storageManager->listOfRacks.size(), bot.questsCollected);
    std::fflush(stdout);
  }

  std::string Mishaps() const {
    std::string lines;
    for (const auto& [what, count] : bot.mishaps) lines += fmt::format("{} times: {}\n", count, what);
    return lines;
  }

  Bot bot;
  double played = 0;
  double lastQuestAt = 0;
  int questsSeen = 0;
  int visits = 0;
  std::vector<double> reachedAt{0};
};

TEST_F(CareerTest, APlainPlayerRisesThroughTheLevelsWithoutGettingStuck) {
  const int goal = LongRun() ? 30 : 3;
  Start();
  ASSERT_TRUE(Newcomer::PlayUntil(
      *driver, [] { return SC::tutorialManager->IsFinished(); }, 5 * minute));
  played = Time::Elapsed();
  ASSERT_NO_FATAL_FAILURE(Visit(firstVisit, goal));
  EXPECT_GE(Level(), std::min(goal, 5));

  while (Level() < goal) {
    ++visits;
    Restart(betweenVisits);
    Wait(5);
    while (Level() > std::ssize(reachedAt)) NoteLevel();
    ASSERT_NO_FATAL_FAILURE(Visit(laterVisit, goal));
  }
  fmt::print("{} quests skipped\n{}", bot.questsSkipped, Mishaps());
}

}  // namespace
}  // namespace sorvane
