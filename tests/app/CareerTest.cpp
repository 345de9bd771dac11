/*
 * Plays the shop with an automatic player, from the tutorial through a long first visit and then
 * short visits twelve hours apart, until a goal level is reached. `Visit` lets the bot act once at
 * a time and after each act books the time, notes new levels and asserts that the player is
 * neither ruined nor stuck. Its tallies live in the fixture and outlast each restart of the game,
 * so `played` adds up differences of `Time::Elapsed()` and leaves out the time between visits.
 * `PrintPace` turns the tallies into a report.
 */
#include <fmt/format.h>

#include <functional>
#include <utility>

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
    // With no racks at all `none_of` is true as well, so a shop without racks counts as having
    // nothing to sell.
    const auto stocked = [](const ElementPtr& rack) { return rack->refToRackManager->countOfClothes > 0; };
    return MoneyManager::Instance()->Money() < GlobalVariables::FindOrder("Dresses", 1001)->buyPrice &&
           SC::storageManager->listOfOrderedClothesInStorage.empty() &&
           std::ranges::none_of(SC::storageManager->listOfRacks, stocked);
  }

  void Visit(int seconds, int goal) {
    // Both limits are tested only between acts, so a visit may overrun `end` by the length of its
    // last act.
    for (const double end = played + seconds; played < end && Level() < goal;) {
      const double before = Time::Elapsed();
      // The level is read before the act, so an act that raises it is booked wholly to the level
      // it began at.
      const int level = Level();
      bot.Act(*driver);
      NoteStock(level, Time::Elapsed() - before);
      // One act may raise the level more than once; `NoteLevel` then runs once for each, with the
      // same play time.
      played += Time::Elapsed() - before;
      while (Level() > std::ssize(reachedAt)) NoteLevel();

      ASSERT_FALSE(Ruined()) << "at level " << Level();
      ASSERT_THAT(SC::questManager->listOfActiveQuests, testing::Not(testing::IsEmpty()));
      // `exchange` stores the new count and yields the old one, so the clock for quests restarts
      // only when the count has changed.
      if (bot.questsCollected != std::exchange(questsSeen, bot.questsCollected)) lastQuestAt = played;
      ASSERT_LT(played - lastQuestAt, longestLevel) << SaveManager::QuestsDocument().ToDocument() << Mishaps();
      ASSERT_LT(played - reachedAt.back(), longestLevel) << "at level " << Level();
    }
  }

  void NoteLevel() {
    reachedAt.push_back(played);
    // Two visits make a day: visits 0 and 1 fall on day 1, visits 2 and 3 on day 2.
    fmt::print("level {:2} after {:5.1f} minutes, on day {:2}: {} coins, {} gems, {} rooms, {} racks, {} quests done\n",
               reachedAt.size(), played / minute, 1 + visits / 2, MoneyManager::Instance()->Money(),
               GemsManager::Instance()->Gems(), 1 + GlobalVariables::house->ReturnCurrentFloor()->currentUpgradeOfRoom,
               SC::storageManager->listOfRacks.size(), bot.questsCollected);
    std::fflush(stdout);
  }

  /// Play time at each level; the part of it in which no rack held anything to sell; and the racks' time empty.
  void NoteStock(int level, double seconds) {
    const std::vector<ElementPtr>& racks = SC::storageManager->listOfRacks;
    const auto stocked = [](const ElementPtr& rack) { return rack->refToRackManager->countOfClothes > 0; };
    const auto at = static_cast<std::size_t>(level);
    // All four tallies grow together, which lets `Share` index one by the size of another. Index 0
    // stays unused, as levels count from 1.
    if (playedAt.size() <= at) {
      playedAt.resize(at + 1);
      bare.resize(at + 1);
      rackTime.resize(at + 1);
      emptyRackTime.resize(at + 1);
    }
    playedAt[at] += seconds;
    if (std::ranges::none_of(racks, stocked)) bare[at] += seconds;
    // Rack time is seconds times racks: 10 seconds with 4 racks, one of them empty, add 40 here
    // and 10 to the empty time.
    rackTime[at] += seconds * static_cast<double>(racks.size());
    emptyRackTime[at] += seconds * static_cast<double>(std::ranges::count_if(racks, std::not_fn(stocked)));
  }

  /// Of the levels 1 to `last`, the parts of `part` in `whole`.
  static double Share(const std::vector<double>& part, const std::vector<double>& whole, int last) {
    double sum = 0;
    double all = 0;
    // Stops at the highest level played even if `last` lies beyond it. With 600 and 1200 seconds
    // at levels 1 and 2, of which 60 and 120 were bare, the share is 180 / 1800 = 0.1.
    for (std::size_t level = 1; level < whole.size() && std::cmp_less_equal(level, last); ++level) {
      sum += part[level];
      all += whole[level];
    }
    return all > 0 ? sum / all : 0;
  }

  void PrintPace() const {
    for (const int level : {5, 10, 30}) {
      if (std::ssize(reachedAt) >= level) {
        fmt::print("level {} after {:.1f} minutes of play\n", level, reachedAt[level - 1] / minute);
      }
    }
    for (const int last : {5, 10}) {
      fmt::print("at levels 1 to {}: every rack empty {:.1f}% of play, a rack empty {:.1f}% of the racks' time\n", last,
                 100 * Share(bare, playedAt, last), 100 * Share(emptyRackTime, rackTime, last));
    }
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
  // Level 1 is reached at time 0, so the size is the highest level noted and level n stands at
  // index n - 1.
  std::vector<double> reachedAt{0};
  std::vector<double> playedAt;
  std::vector<double> bare;
  std::vector<double> rackTime;
  std::vector<double> emptyRackTime;
};

TEST_F(CareerTest, APlainPlayerRisesThroughTheLevelsWithoutGettingStuck) {
  const int goal = LongRun() ? 30 : 3;
  Start();
  ASSERT_TRUE(Newcomer::PlayUntil(
      *driver, [] { return SC::tutorialManager->IsFinished(); }, 5 * minute));
  // The tutorial counts as play time, also towards the limits for the first quest and for level 2.
  played = Time::Elapsed();
  ASSERT_NO_FATAL_FAILURE(Visit(firstVisit, goal));
  // A short run asks for level 3 by now, a long one for level 5.
  EXPECT_GE(Level(), std::min(goal, 5));
  PrintPace();

  while (Level() < goal) {
    ++visits;
    Restart(betweenVisits);
    // This wait is not added to `played`; levels gained during it are noted at the play time where
    // the last visit ended.
    Wait(5);
    while (Level() > std::ssize(reachedAt)) NoteLevel();
    ASSERT_NO_FATAL_FAILURE(Visit(laterVisit, goal));
  }
  PrintPace();
  fmt::print("{} quests skipped\n{}", bot.questsSkipped, Mishaps());
}

}  // namespace
}  // namespace sorvane
