/*
 * Adds quests to a running shop and checks how they are finished, skipped, counted down and drawn
 * at random. AddQuest hands back the same object that the quest manager lists, so a test can alter
 * it or look for it later. The cases then go through the manager, the menus or a restart, and
 * compare balances, menu states and the list of active quests.
 */
#include <set>

#include "core/Lists.h"
#include "core/catalogues/Paints.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "interface/camera/CameraManager.h"
#include "interface/lists/ScrollManger.h"
#include "interface/menus/MenuManager.h"
#include "interface/popups/PopUpManager.h"
#include "simulation/ShopTest.h"
#include "simulation/economy/GemsManager.h"
#include "simulation/economy/MoneyManager.h"
#include "simulation/quests/QuestManager.h"

namespace sorvane {
namespace {

using QuestsTest = ShopTest;

// Builds a quest with a single task about a dress. A test that needs another category changes the
// task afterwards through the returned pointer.
QuestPtr AddQuest(QuestType type, int dress, int count, int money = 0) {
  const auto quest = std::make_shared<Quest>();
  quest->money = money;
  SubQuest& task = quest->listOfSubQuests.emplace_back();
  task.typeOfQuest = type;
  task.catToBuyOrderLearn = "Dresses";
  task.idToBuyOrderLearn = dress;
  task.countToBuyOrderLearn = count;
  SC::questManager->AddQuest(quest);
  return quest;
}

TEST_F(QuestsTest, AShortcutToAPaintOpensItsPurchaseInTheTopViewWithoutTheShopsButtons) {
  OpenQuietFullShop();
  const Animator& sideButtons = *SC::menuManager->sideBtnsAnimator;
  for (const std::string category : {"Walls", "Floors"}) {
    SCOPED_TRACE(category);
    // Any paint will do, so the first one in the catalogue is taken.
    const QuestPtr quest = AddQuest(QuestType::Buy, Paints::ById(category).begin()->first, 1);
    quest->listOfSubQuests.front().catToBuyOrderLearn = category;
    SC::menuManager->questsBtn->Get<Button>()->OnClick();
    Wait(1);
    SC::menuManager->ShowPreviousMenu();  // The task is pressed while the quests slide away and the buttons come back.

    // Called with no wait after the menu change, so both movements overlap. The top view must win
    // and the side buttons must stay away.
    SC::questManager->ClickedOnSubQuest(quest, 0);
    Wait(1);
    EXPECT_TRUE(SC::cameraManager->lookFromTop);
    EXPECT_FALSE(sideButtons.GetBool("Open"));
    EXPECT_EQ(SC::popUpManager->idOfQuestion, Question::buyMaterial);

    SC::menuManager->ShowPreviousMenu();  // No, thank you: back to the furniture lists.
    Wait(1);
    EXPECT_TRUE(SC::cameraManager->lookFromTop);
    EXPECT_FALSE(sideButtons.GetBool("Open"));
    // The second step back leaves the furniture lists, and only then do the normal view and the
    // side buttons return.
    SC::menuManager->ShowPreviousMenu();
    Wait(2);
    EXPECT_FALSE(SC::cameraManager->lookFromTop);
    EXPECT_TRUE(sideButtons.GetBool("Open"));
  }
}

TEST_F(QuestsTest, CollectingOrSkippingRemovesThatVeryQuestAndPaysOnce) {
  OpenQuietFullShop();
  const QuestPtr first = AddQuest(QuestType::Try, 1004, 1, 70);
  const QuestPtr twin = AddQuest(QuestType::Try, 1005, 1, 900);
  const QuestPtr third = AddQuest(QuestType::Try, 1006, 1, 900);
  // All three share one id, so a removal that went by id could take the wrong quest. The twin has
  // to outlast both removals.
  ASSERT_EQ(first->id, twin->id);
  ASSERT_EQ(twin->id, third->id);
  const int coins = MoneyManager::Instance()->Money();
  const int gems = GemsManager::Instance()->Gems();

  SC::questManager->FinishTrySubQuest("Dresses", 1004);
  SC::questManager->FinishQuest(first);
  // Finishing the same quest a second time must pay nothing: the coins rise by 70, not 140.
  SC::questManager->FinishQuest(first);
  EXPECT_EQ(MoneyManager::Instance()->Money(), coins + 70);
  EXPECT_FALSE(Holds(SC::questManager->listOfActiveQuests, first));
  EXPECT_TRUE(Holds(SC::questManager->listOfActiveQuests, twin));

  SC::scrollManger->currentSelectedQuest = third;
  SC::popUpManager->ShowPopWithQuestion(Question::skipQuest, "", true, true);
  SC::popUpManager->PopUpClickedOk();
  // Skipping costs one gem and pays none of the 900 coins the quest was worth.
  EXPECT_EQ(GemsManager::Instance()->Gems(), gems - 1);
  EXPECT_FALSE(Holds(SC::questManager->listOfActiveQuests, third));
  EXPECT_TRUE(Holds(SC::questManager->listOfActiveQuests, twin));
  EXPECT_EQ(MoneyManager::Instance()->Money(), coins + 70);
}

TEST_F(QuestsTest, SalesCountDownEveryTaskAboutTheDress) {
  OpenQuietFullShop();
  const QuestPtr selling = AddQuest(QuestType::Sell, 1004, 2);
  const QuestPtr ordering = AddQuest(QuestType::Order, 1004, 1);
  SC::questManager->SellCloth(Dress(1005), true);
  SC::questManager->SellCloth(Dress(1004), true);
  // One sale of the dress completes the order task, which asks for one piece, and leaves the
  // selling task, which asks for two, unfinished. The sale of 1005 before it counts for neither.
  EXPECT_TRUE(ordering->finished);
  EXPECT_FALSE(selling->finished);

  // Together with the earlier sale that makes three for a task of two, and the count stops at 0
  // instead of going to -1.
  for (int piece = 0; piece < 2; ++piece) SC::questManager->SellCloth(Dress(1004), true);
  EXPECT_TRUE(selling->finished);
  EXPECT_EQ(selling->listOfSubQuests[0].countToBuyOrderLearn, 0);
}

TEST_F(QuestsTest, ADesignThatFinishedWhileTheGameWasClosedCounts) {
  OpenQuietFullShop();
  const ClothesOrderPtr design = Dress(1059)->Copy();
  SC::storageManager->AddLearningClothes(design, true);
  SC::storageManager->UpdateParsedOrders(design);
  // Here the answer is true while the task is still open and false once it has been completed, so
  // this makes sure that the saved shop holds an open task for the design.
  ASSERT_TRUE(SC::questManager->HasFinishSubQuest("Dresses", 1059, QuestType::Learn));

  // The game comes back five seconds after the design was due, so it was completed while nothing
  // was running.
  Restart(design->timeForLearning + 5);
  Wait(0.1F);
  EXPECT_FALSE(SC::questManager->HasFinishSubQuest("Dresses", 1059, QuestType::Learn));
  EXPECT_TRUE(SC::questManager->listOfActiveQuests.at(1)->finished);
}

TEST_F(QuestsTest, DrawnTasksAreWithinThePlayersReach) {
  options.settings = {"tutorial=Finished", "level=4"};
  Start();
  for (const int designed : {1001, 1002, 1003}) Dress(designed)->learned = true;
  // This dress is already in storage, so no task may ask for it to be ordered.
  StoreArrivedOrder(1003);
  const Level& level = GlobalVariables::LevelEntry(4);

  std::set<QuestType> kinds;
  // Tasks are drawn at random, so many draws are needed for all five kinds to turn up and for a
  // rare breach of the limits to show.
  for (int draw = 0; draw < 300; ++draw) {
    const Quest quest(0);
    EXPECT_LE(quest.listOfSubQuests.size(), 2);
    // Coins come in tens, and rounding down may take them below the minimum by less than ten: with
    // a minimum of 105, 100 would pass and 90 would not. The maximum itself is never reached.
    EXPECT_TRUE(quest.money % 10 == 0 && quest.money > level.minQuestCoins - 10 && quest.money < level.maxQuestCoins);
    EXPECT_EQ(quest.gems > 0, SC::questManager->questCount % 10 == 0);
    for (const SubQuest& task : quest.listOfSubQuests) {
      kinds.insert(task.typeOfQuest);
      // The id of a purchase does not refer to a dress, so the checks below do not apply to it.
      if (task.typeOfQuest == QuestType::Buy) continue;
      const ClothesOrderPtr dress = Dress(task.idToBuyOrderLearn);
      EXPECT_LE(dress->level, 4);
      // Only a dress that is not yet learned may be set for learning, and the other tasks need one
      // that is.
      EXPECT_EQ(dress->learned, task.typeOfQuest != QuestType::Learn);
      EXPECT_FALSE(task.typeOfQuest == QuestType::Order && dress->XML_ID == 1003);
      EXPECT_TRUE(task.typeOfQuest != QuestType::Sell ||
                  (task.countToBuyOrderLearn >= 7 && task.countToBuyOrderLearn <= 10));
    }
  }

  const std::vector<std::string>& used = SC::questManager->usedCategories;
  EXPECT_THAT(kinds, testing::SizeIs(5));
  // A set drops duplicates, so equal sizes mean that no category is listed twice.
  EXPECT_THAT(std::set(used.begin(), used.end()), testing::SizeIs(used.size()));
  for (const char* barred : {"CashRegisters", "StorageShelves", "StaticElements"}) EXPECT_FALSE(Holds(used, barred));
}

}  // namespace
}  // namespace sorvane
