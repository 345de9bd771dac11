/*
 * Returns to a saved game after a chosen time away and checks which day of the daily reward is
 * paid, and when it is offered. ComeBack writes the stored day and date into the settings, starts
 * the game and moves the clock; the tests then drive the menu by script.
 */
#include "engine/platform/Settings.h"
#include "interface/menus/MenuManager.h"
#include "simulation/ShopTest.h"
#include "simulation/economy/GemsManager.h"
#include "simulation/economy/MoneyManager.h"

#include "interface/camera/CameraManager.h"

namespace sorvane {
namespace {

constexpr int day = 86400;

// `coins` and `gems` are what the visit adds to the starting balances.
struct Return {
  std::string name;
  int storedDay = 0;
  std::optional<int> secondsAway;  ///< None for a date that cannot be read.
  int paidDay = 0;
  int coins = 0;
  int gems = 0;
};

class DailyRewardTest : public ShopTest {
 protected:
  /// The day is judged when the camera has flown in, so the clock is set for that moment.
  void ComeBack(int storedDay, std::optional<int> secondsAway) {
    options.settings = {"tutorial=Finished", "RewardedDay=" + std::to_string(storedDay),
                        "RewardedDate=" + (secondsAway ? Clock::Format(options.now) : "31.01.2027 12:00")};
    Start();
    RunUntil(
        [&] {
          // Set again on every step until the camera has arrived, so the time spent flying in is
          // not added to the time away.
          Clock::Set(options.now + std::chrono::seconds(secondsAway.value_or(0)));
          return SC::cameraManager->finishStartLerpingPos;
        },
        10);
    Wait(0.5F);
  }
};

class StreakTest : public DailyRewardTest, public testing::WithParamInterface<Return> {};

TEST_P(StreakTest, PaysTheRightDay) {
  const Return& visit = GetParam();
  ComeBack(visit.storedDay, visit.secondsAway);
  Drive("tap CollectGift\nuntil hidden DailyReward 8");

  EXPECT_EQ(Settings::GetInt("RewardedDay"), visit.paidDay);
  EXPECT_EQ(MoneyManager::Instance()->Money(), GlobalVariables::startMoney + visit.coins);
  EXPECT_EQ(GemsManager::Instance()->Gems(), GlobalVariables::startGems + visit.gems);
}

// The streak goes on from one full day up to a second short of two: 172799 seconds lead from day 6
// to day 7, 172800 back to day 1. After day 7 it starts over.
INSTANTIATE_TEST_SUITE_P(Returns, StreakTest,
                         testing::Values(Return{"AfterExactlyOneDay", 2, day, 3, 300, 1},
                                         Return{"JustInTime", 6, 2 * day - 1, 7, 0, 3},
                                         Return{"AfterTwoDays", 4, 2 * day, 1, 100, 0},
                                         Return{"AfterAWholeWeek", 7, day + 60, 1, 100, 0},
                                         Return{"AfterAWholeWeekWithTheClockSetBack", 7, -day, 1, 100, 0},
                                         Return{"WithAnUnreadableDate", 5, std::nullopt, 1, 100, 0}),
                         [](const auto& info) { return info.param.name; });

TEST_F(DailyRewardTest, WaitsForTheRestOfTheDay) {
  // Ten seconds are missing. ComeBack uses up 0.5 and the script waits 8, so the reward is still
  // hidden and falls due about 1.5 seconds later.
  ComeBack(1, day - 10);
  Drive("wait 8\nexpect hidden DailyReward\nuntil shown DailyReward 3");
}

}  // namespace
}  // namespace sorvane
