/*
 * Buys and sells furnishings through the editor and checks what each step does to coins,
 * experience, storage slots and the list of elements for customers. A test either buys an element
 * outright or picks one and confirms it with OkBtnPressed, then compares the balance with
 * startCoins or with a figure read just before the step. The managers hold this state for the
 * whole game, so a reference figure has to be read before the action it judges. Restart shows
 * whether a result outlives the running game.
 */
#include "engine/ui/Image.h"
#include "interface/menus/Menu.h"
#include "interface/menus/MenuManager.h"
#include "simulation/customers/CustomersManager.h"
#include "simulation/economy/ExperienceManager.h"
#include "simulation/economy/MoneyManager.h"
#include "simulation/racks/RackManager.h"
#include "simulation/storage/StorageManager.h"
#include "support/FurnishingTest.h"
#include "world/elements/ElementProgressBarManager.h"

namespace sorvane {
namespace {

class Buying : public FurnishingTest {
 protected:
  void SetUp() override { Open(); }

  static int Experience() { return ExperienceManager::Instance()->Experience(); }
  // Selects the element before asking, because the delete button speaks for the current selection;
  // the element stays selected afterwards.
  static bool CanBeSold(const ElementPtr& element) {
    Editor().FindElementObject(element);
    return SC::menuManager->editElementDeleteBtn->ActiveSelf();
  }
};

TEST_F(Buying, AnElementMovedWhileItIsBuiltIsPaidOnceAndFinishesOnTimeWhereItStands) {
  const ElementPtr rack = Buy("Racks", 3, {20, 0, 30});
  const int coins = Coins();
  const int experience = Experience();
  EXPECT_EQ(coins, startCoins - rack->price);
  EXPECT_EQ(experience, rack->exp);

  // Dividing as float keeps the half of an odd count, such as 7.5 for 15 seconds. The extra tenth
  // of a second must not show in the fill, which is compared almost exactly.
  const float half = static_cast<float>(rack->numOfSecForCreation) / 2;
  Wait(half + 0.1F);
  EXPECT_FLOAT_EQ(ElementProgressBarManager::Of(*rack)->progressImage->fillAmount, 0.5F);
  Editor().FindElementObject(rack);
  Editor().MoveElement({20, 0, 50});
  Editor().OkBtnPressed();
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Experience(), experience);
  EXPECT_THAT(SC::customersManger->listOfElementsForCustomers, testing::IsEmpty());

  // The two waits add up to the build time plus 0.2 seconds, so a move that restarted the timer
  // would leave the rack unfinished here.
  Wait(half + 0.1F);
  EXPECT_TRUE(rack->finishCreation);
  EXPECT_THAT(rack->correctPosition, IsNear(Vec3{20, 0, 50}));
  EXPECT_THAT(SC::customersManger->listOfElementsForCustomers, testing::ElementsAre(rack));
}

TEST_F(Buying, ABuildGoesOnWhileTheGameIsClosed) {
  const int seconds = Buy("Racks", 5, {20, 0, 30})->numOfSecForCreation;
  // With the game closed for all but 20 seconds of the build, 17 more leave it about 3 short and
  // the next 4 take it past the end.
  Restart(seconds - 20);
  Wait(17);
  EXPECT_FALSE(Placed("Racks")->finishCreation);
  Wait(4);
  EXPECT_TRUE(Placed("Racks")->finishCreation);
}

TEST_F(Buying, OneCoinShortLeavesTheElementUnpaidInTheEditor) {
  const ElementPtr rack = Pick("Racks", 1, {20, 0, 30});
  // Leaves the price less one coin: with 1000 coins and a price of 300, 701 are spent and 299
  // remain.
  ASSERT_TRUE(MoneyManager::Instance()->ReduceMoney(startCoins - rack->price + 1, "", ""));
  Editor().OkBtnPressed();
  EXPECT_TRUE(SC::menuManager->transferMoneyMenu->IsOpen());
  EXPECT_EQ(GlobalVariables::house->currentSelectedElement, rack);
  EXPECT_FALSE(rack->purchased);

  MoneyManager::Instance()->AddMoney(1, "", "");
  Editor().OkBtnPressed();
  EXPECT_TRUE(rack->purchased);
  EXPECT_EQ(Coins(), 0);
}

TEST_F(Buying, AShelfGivesItsSlotsOnlyOnceItIsPaidFor) {
  const int slots = SC::storageManager->numOfUnlockedSlots;
  Pick("StorageShelves", 1, {20, 0, 30});
  Editor().RemoveBtnPressed();
  EXPECT_EQ(SC::storageManager->numOfUnlockedSlots, slots);

  const int boxes = Buy("StorageShelves", 1, {20, 0, 30})->refToModel->Find("Boxes")->ChildCount();
  EXPECT_EQ(SC::storageManager->numOfUnlockedSlots, slots + boxes);
  // A restart must neither lose the shelf's slots nor add them twice.
  Restart();
  EXPECT_EQ(SC::storageManager->numOfUnlockedSlots, slots + boxes);
}

TEST_F(Buying, ConfirmingABadPlacePaysAtTheLastGoodOneOrCancels) {
  const ElementPtr plant = Pick("Plants", 1, {20, 0, 30});
  // The starting cash register stands here, so the confirmation has to fall back on {20, 0, 30},
  // where the plant was picked.
  Editor().MoveElement({30, 0, 80});
  Editor().OkBtnPressed();
  EXPECT_THAT(plant->refToModel->Position(), IsNear(Vec3{20, 0, 30}));
  EXPECT_EQ(Coins(), startCoins - plant->price);

  // The camera now looks at the first plant, so the next one starts inside it.
  Wait(1);
  const ElementPtr second = Pick("Plants", 1, {30, 0, 80});
  // This plant has had no good place to fall back on, so confirming drops it unrecorded and
  // unpaid.
  Editor().OkBtnPressed();
  EXPECT_EQ(Storey().RecordOf(*second), nullptr);
  EXPECT_EQ(Coins(), startCoins - plant->price);
}

TEST_F(Buying, SellingReturnsHalfOfFurnitureAndStockAndNothingForWallElements) {
  const ClothesOrderPtr dress = GlobalVariables::FindOrder("Dresses", 1001);
  dress->itemSellPrice = 25;
  const ElementPtr rack = Buy("Racks", 1, {20, 0, 30});
  // Odd totals expose the rounding: half of 101 is 50.5 and half of three dresses at 25 is 37.5,
  // and the test expects 50 and 37. The price is changed after the purchase, so the refund must
  // follow the element's present price.
  rack->price = 101;
  rack->refToRackManager->SetOrderToRack(dress, 3);
  const int coins = Coins();

  for (const ElementPtr& element : {rack, Placed("FashionWindows")}) {
    Editor().FindElementObject(element);
    Editor().RemoveBtnPressed();
  }
  Wait(10);
  EXPECT_EQ(Coins(), coins + 50 + 37);
  EXPECT_THAT(SC::storageManager->listOfRacks, testing::IsEmpty());
  EXPECT_THAT(SC::storageManager->listOfShowWindows, testing::IsEmpty());
  EXPECT_THAT(SC::customersManger->listOfElementsForCustomers, testing::IsEmpty()) << "it was sold half built";
}

TEST_F(Buying, SellingATableSellsWhatStandsOnItToo) {
  const ElementPtr table = Placed("Tables");
  const ElementPtr vase = table->refToUpperElement;
  ASSERT_TRUE(vase && vase->purchased);
  const int coins = Coins();
  Editor().FindElementObject(table);
  Editor().RemoveBtnPressed();
  EXPECT_EQ(Coins(), coins + RoundToInt(table->price * 0.5) + RoundToInt(vase->price * 0.5));
  EXPECT_EQ(Storey().RecordOf(*vase), nullptr);

  Restart();
  EXPECT_EQ(Coins(), coins + RoundToInt(table->price * 0.5) + RoundToInt(vase->price * 0.5));
  EXPECT_FALSE(Placed("Tables"));
  EXPECT_FALSE(Placed("Decorations"));
}

TEST_F(Buying, SellingARegisterPaysOutItsTakings) {
  const ElementPtr second = Buy("CashRegisters", 1, {20, 0, 30});
  ASSERT_TRUE(RunUntil([&] { return second->finishCreation; }, 10));
  SC::storageManager->AddCashToCashRegister(40, second->id);
  const int coins = Coins();
  Editor().FindElementObject(second);
  Editor().RemoveBtnPressed();
  // The 40 coins of takings come back whole; only the price is halved.
  EXPECT_EQ(Coins(), coins + 40 + RoundToInt(second->price * 0.5));
}

TEST_F(Buying, TheLastOfAnEssentialKindCannotBeSold) {
  for (const auto& [category, freePlace] : {std::pair("CashRegisters", Vec3{20, 0, 30}),
                                            {"Mirrors", {20, 0, 40}},
                                            {"DressingRooms", {20, 0, 50}},
                                            {"Doors", {10, 0, 20}}}) {
    const ElementPtr only = Placed(category);
    EXPECT_FALSE(CanBeSold(only)) << category;
    const ElementPtr second = Buy(category, 1, freePlace);
    ASSERT_TRUE(RunUntil([&] { return second->finishCreation; }, 10));
    EXPECT_TRUE(CanBeSold(only)) << category;
  }
  EXPECT_TRUE(CanBeSold(Placed("Lamps")));
}

}  // namespace
}  // namespace sorvane
