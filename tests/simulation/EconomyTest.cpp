/*
 * Checks the arithmetic of coins, gems and experience at its edges: paying the exact balance,
 * going below zero, passing the largest int and crossing a level. Balances are changed through the
 * managers, then read back directly, after a restart or from the counter on screen.
 */
#include <limits>

#include "engine/platform/Settings.h"
#include "engine/ui/Text.h"
#include "interface/menus/MenuManager.h"
#include "simulation/ShopTest.h"
#include "simulation/economy/ExperienceManager.h"
#include "simulation/economy/GemsManager.h"
#include "simulation/economy/GemsUISetter.h"
#include "simulation/economy/MoneyManager.h"
#include "simulation/quests/QuestManager.h"

namespace sorvane {
namespace {

using EconomyTest = ShopTest;
constexpr int largest = std::numeric_limits<int>::max();

TEST_F(EconomyTest, ABalancePaysOnlyWhatItHoldsAndStaysWithinItsRange) {
  Start();
  MoneyManager& coins = *MoneyManager::Instance();
  EXPECT_EQ(coins.Money(), 1000);
  EXPECT_FALSE(coins.ReduceMoney(1001, "", ""));
  EXPECT_EQ(coins.Money(), 1000);
  EXPECT_TRUE(coins.ReduceMoney(1000, "", ""));
  // Taking from an empty balance through a negative amount leaves it at 0.
  coins.AddMoney(-500, "", "");
  EXPECT_EQ(coins.Money(), 0);

  coins.AddMoney(largest - 5, "", "");
  // This would pass the limit by 95, so the balance stops at the limit. The restart shows that it
  // is saved that way.
  coins.AddMoney(100, "", "");
  GemsManager::Instance()->AddGems(largest, "", "");
  Restart();
  EXPECT_EQ(MoneyManager::Instance()->Money(), largest);
  EXPECT_EQ(GemsManager::Instance()->Gems(), largest);
}

TEST_F(EconomyTest, ACounterEndsOnTheNewestBalance) {
  options.settings = {"tutorial=Finished"};
  Open();
  GemsManager::Instance()->AddGems(500, "", "");
  // The counter is still running towards 510 when three gems are spent, and must end on 507.
  Wait(0.2F);
  GemsManager::Instance()->ReduceGems(3, "", "");
  Wait(2);
  EXPECT_EQ(Scene::FindFirst<GemsUISetter>()->gemsText->text, "507");
}

TEST_F(EconomyTest, ALevelIsLeftOnlyBeyondItsThresholdAndOneAtATime) {
  options.settings = {"tutorial=Finished"};
  Start();
  ExperienceManager& player = *ExperienceManager::Instance();
  const std::vector<Level>& levels = GlobalVariables::listOfLevels;

  player.AddExperience(levels[0].exp, "", "");
  EXPECT_EQ(player.Level(), 1);
  // The first threshold is met exactly, which is not enough to leave level 1. This call goes
  // beyond it but raises the level only once; adding 0 then raises it again and leaves 1 point
  // over.
  player.AddExperience(levels[1].exp + 1, "", "");
  EXPECT_EQ(player.Level(), 2);
  player.AddExperience(0, "", "");
  EXPECT_EQ(player.Level(), 3);
  EXPECT_EQ(Settings::GetInt("experience"), 1);
  EXPECT_EQ(SC::customersManger->maxCustomersInSorvane, levels[2].numOfCustomers);

  EXPECT_FALSE(SC::menuManager->levelUpMenu->Shown()) << "while the camera still flies in";
  EXPECT_TRUE(RunUntil([] { return SC::menuManager->levelUpMenu->Shown(); }, 8));
}

TEST_F(EconomyTest, ExperienceDoesNotWrap) {
  options.settings = {"level=45", "experience=2147483000"};
  Start();
  ExperienceManager::Instance()->AddExperience(5000, "", "");
  EXPECT_EQ(ExperienceManager::Instance()->Level(), 46);
  // 2147483000 + 5000 is held at the largest int before the last level's threshold is taken off.
  EXPECT_EQ(ExperienceManager::Instance()->Experience(), largest - GlobalVariables::listOfLevels.back().exp);
}

}  // namespace
}  // namespace sorvane
