/*
 * Opens a full shop, sets up designs, deliveries or thinned racks through SC::storageManager, lets
 * time pass and checks what became of stock, coins and mannequins. Time moves on by Wait while the
 * game runs and by Restart while it is closed. Racks are looked up again after a Restart, because
 * the shop has been loaded anew and earlier pointers belong to the game before it.
 */
#include "interface/menus/MenuManager.h"
#include "simulation/ShopTest.h"
#include "simulation/economy/ExperienceManager.h"
#include "simulation/economy/MoneyManager.h"
#include "simulation/racks/FashionWindowManager.h"
#include "simulation/street/DeliveryManager.h"
#include "world/building/Floor.h"
#include "world/building/House.h"

namespace sorvane {
namespace {

using StorageTest = ShopTest;

// Works on a copy, so the shortened time stays off the order passed in.
void StartDesign(const ClothesOrder& kind, int seconds) {
  const ClothesOrderPtr design = kind.Copy();
  design->timeForLearning = seconds;
  SC::storageManager->AddLearningClothes(design, true);
  SC::storageManager->UpdateParsedOrders(design);
}

int DressedMannequins() {
  int dressed = 0;
  for (const Ref<FashionWindowManager>& window : FashionWindowManager::All()) {
    for (const Ref<Node>& part : window->node->Subtree()) dressed += part->name == "DressesReduct" && part->Active();
  }
  return dressed;
}

TEST_F(StorageTest, TwoDesignsUnderWayBothSurvive) {
  OpenQuietFullShop();
  StartDesign(*Dress(1002), 5);
  StartDesign(*Dress(1003), 30);
  // After 6 seconds the design of 5 is over and the one of 30 still has about 24 to go, so the
  // restart meets both kinds.
  Wait(6);
  EXPECT_TRUE(Dress(1002)->learned);

  Restart();
  EXPECT_TRUE(Dress(1002)->learned || Dress(1002)->learning);
  EXPECT_TRUE(Dress(1003)->learning);
  EXPECT_FALSE(Dress(1003)->learned);
  Wait(30);
  EXPECT_TRUE(Dress(1003)->learned);
}

TEST_F(StorageTest, TheTruckComesAheadOfAnOrderThatArrivesByItsTimer) {
  OpenQuietFullShop();
  const ClothesOrderPtr order = Dress(1001)->Copy();
  order->numOfSecToFinishOrder = 25;
  SC::storageManager->AddOrderedClothes(order, true);

  // An order of 25 seconds gets its truck between 6 and 7 seconds in. The waits then add up to
  // 24.8 seconds, just before it arrives, and 25.2, just after.
  Wait(6);
  EXPECT_THAT(SC::deliverManager->createdTrucks, testing::IsEmpty());
  Wait(1);
  EXPECT_THAT(SC::deliverManager->createdTrucks, testing::SizeIs(1));
  Wait(17.8F);
  EXPECT_FALSE(order->arrived);
  Wait(0.4F);
  EXPECT_TRUE(order->arrived);
  EXPECT_EQ(SC::storageManager->GetNumberOfFreeSlots(), SC::storageManager->GetNumberOfSlots() - 1);
}

TEST_F(StorageTest, TheOfflineSaleTakesFromEachRackInTurnAndLeavesItsCoinsInTheRegisters) {
  OpenQuietFullShop();
  KeepOnly(SC::storageManager->listOfRacks, 3);
  const std::array stock{1, 5, 2};
  // Turn by turn the six sales take 1+1+1, then 1+1 from the two racks still stocked, then 1 from
  // the middle one, which keeps 5 - 3 = 2 pieces.
  const std::array bought{1, 3, 2};
  int takings = 0;
  for (std::size_t index = 0; index < stock.size(); ++index) {
    const ElementPtr& rack = SC::storageManager->listOfRacks[index];
    takings += bought.at(index) * rack->refToRackManager->currentOrder->itemSellPrice;
    Thin(rack, stock.at(index));
  }
  const int coins = MoneyManager::Instance()->Money();

  Restart(RoundToInt(6 * 60 * GlobalVariables::LevelEntry(30).selPerMinute));
  Wait(0.2F);
  EXPECT_EQ(SC::storageManager->listOfRacks[1]->refToRackManager->countOfClothes, 2);
  EXPECT_EQ(PiecesOnRacks(), 2);
  EXPECT_EQ(CoinsInRegisters(), takings);
  EXPECT_EQ(MoneyManager::Instance()->Money(), coins);

  CloseDoors();
  Wait(61);
  EXPECT_GE(MoneyManager::Instance()->Money(), coins + takings) << "the registers are collected every minute";
}

TEST_F(StorageTest, ClearingARackPaysHalfAndTheWindowsShowOnlyWhatIsStocked) {
  OpenQuietFullShop();
  ASSERT_EQ(DressedMannequins(), 3);
  const std::vector<ElementPtr> racks = SC::storageManager->listOfRacks;
  RackManager& last = *racks.back()->refToRackManager;
  for (const ElementPtr& rack : racks) {
    if (rack != racks.back()) rack->refToRackManager->SellSallClothesFromThisRack();
  }
  EXPECT_EQ(DressedMannequins(), 3);

  Thin(racks.back(), 3);
  last.currentOrder->itemSellPrice = 25;
  const int coins = MoneyManager::Instance()->Money();
  last.SellSallClothesFromThisRack();
  // Three pieces at 25 make 75, and half of that is paid without the odd half coin: 37.
  EXPECT_EQ(MoneyManager::Instance()->Money(), coins + 37);
  EXPECT_EQ(DressedMannequins(), 0);

  Sell(SC::storageManager->listOfShowWindows.front());
  EXPECT_THAT(SC::storageManager->listOfShowWindows, testing::IsEmpty());
}

}  // namespace
}  // namespace sorvane
