/*
 * Checks that the mannequins in the windows wear only clothes that a stocked rack holds, and are
 * bare when no rack has any. Hang stocks a rack through the shop girl, Worn reads what the
 * mannequins wear and compares it with their models, and ShowsOnlyWhatIsStocked holds the windows
 * against the racks. The tests empty racks by selling out, by sales while the game is closed, by
 * selling the rack itself and by a customer taking the last piece.
 */
#include "engine/base/Strings.h"
#include "simulation/ShopTest.h"
#include "simulation/people/HumanManager.h"
#include "simulation/racks/FashionWindowManager.h"

namespace sorvane {
namespace {

class WindowsTest : public ShopTest {
 protected:
  /// Hangs an arrived order of that dress on the rack, by way of the shop girl.
  void Hang(int xmlId, const ElementPtr& rack) {
    // Waits for more than this count rather than for any piece, so it works on a rack that already
    // holds some. A failure ends Hang but not the test that called it.
    const int before = rack->refToRackManager->countOfClothes;
    SC::humanManager->SetOrderEndElement(StoreArrivedOrder(xmlId), rack);
    ASSERT_TRUE(RunUntil([&] { return rack->refToRackManager->countOfClothes > before; }, 60));
  }

  /// The dress on every mannequin of every window, 0 for a bare one; fails when a model shows otherwise.
  static std::vector<int> Worn() {
    std::vector<int> worn;
    for (const Ref<FashionWindowManager>& window : FashionWindowManager::All()) {
      const std::vector<ClothesOrderPtr> orders = window->Worn();
      std::size_t index = 0;
      for (const Ref<Node>& mannequin : window->node->Children()) {
        if (!Contains(mannequin->name, "Mannequin")) continue;
        // The index moves on only for mannequins, so the window has to list its orders in the
        // sequence of its mannequin nodes. A list that is too short makes at() throw.
        const ClothesOrderPtr& order = orders.at(index++);
        // Dress and stand exclude each other: a dressed mannequin shows the dress without the
        // stand, a bare one the stand without the dress.
        EXPECT_EQ(mannequin->Find("DressesReduct")->ActiveSelf(), order != nullptr) << mannequin->name;
        EXPECT_EQ(mannequin->Find("MannequinStand")->ActiveSelf(), order == nullptr) << mannequin->name;
        worn.push_back(order ? order->XML_ID : 0);
      }
    }
    return worn;
  }

  /// Every mannequin wears clothes that a stocked rack holds; with no rack stocked, every one is bare.
  static testing::AssertionResult ShowsOnlyWhatIsStocked() {
    std::vector<ClothesOrderPtr> stocked;
    for (const ElementPtr& rack : SC::storageManager->listOfRacks) {
      if (rack->refToRackManager->countOfClothes > 0) stocked.push_back(rack->refToRackManager->currentOrder);
    }
    for (const Ref<FashionWindowManager>& window : FashionWindowManager::All()) {
      for (const ClothesOrderPtr& order : window->Worn()) {
        // A bare mannequin is right only while no rack has stock.
        if (!order && !stocked.empty()) return testing::AssertionFailure() << "a mannequin is bare";
        // Compares by kind and not by pointer, because a mannequin and a rack may hold different
        // objects for the same dress.
        const auto same = [&](const ClothesOrderPtr& held) { return order && held->SameKind(*order); };
        if (order && std::ranges::none_of(stocked, same)) {
          return testing::AssertionFailure() << "a mannequin wears " << order->XML_ID << ", which no rack holds";
        }
      }
    }
    return testing::AssertionSuccess();
  }
};

TEST_F(WindowsTest, ANewPlayersWindowDressesFromEachRackThatIsStockedAndAgainAfterEverySellOut) {
  options.settings = {"tutorial=Finished", "money=100000", "RewardedDay=1",
                      "RewardedDate=" + Clock::Format(options.now - std::chrono::minutes(1))};
  Open();
  CloseDoors();
  ASSERT_THAT(SC::storageManager->listOfRacks, testing::IsEmpty());
  // Each(0) is also true of an empty list, so the list is first required to have mannequins in it.
  ASSERT_THAT(Worn(), testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(0)));
  Buy("Racks", 1, {20, 0, 30});
  Buy("Racks", 1, {20, 0, 50});
  ASSERT_THAT(SC::storageManager->listOfRacks, testing::SizeIs(2));
  const ElementPtr first = SC::storageManager->listOfRacks.front();
  const ElementPtr second = SC::storageManager->listOfRacks.back();
  // Racks without clothes must not dress anything.
  EXPECT_THAT(Worn(), testing::Each(0));

  Hang(1001, first);
  EXPECT_THAT(Worn(), testing::Each(1001));
  Hang(1001, second);
  first->refToRackManager->SellSallClothesFromThisRack();
  EXPECT_THAT(Worn(), testing::Each(1001)) << "the second rack still holds it";
  second->refToRackManager->SellSallClothesFromThisRack();
  EXPECT_THAT(Worn(), testing::Each(0));

  Hang(1002, second);
  EXPECT_THAT(Worn(), testing::Each(1002));
  EXPECT_TRUE(ShowsOnlyWhatIsStocked());
}

TEST_F(WindowsTest, WhatSellsWhileTheGameIsClosedLeavesTheWindowsAndTheyDressAgainWhenARackIsStocked) {
  OpenQuietFullShop();
  ASSERT_THAT(Worn(), testing::Each(testing::Ne(0)));
  const float rate = GlobalVariables::LevelEntry(30).selPerMinute;
  // Time away for one piece more than the racks hold: with 20 pieces, 21 * 60 * rate seconds, so
  // that none is left.
  Restart(RoundToInt(static_cast<float>(PiecesOnRacks() + 1) * 60 * rate));
  CloseDoors();
  Wait(0.2F);
  ASSERT_EQ(PiecesOnRacks(), 0);
  EXPECT_THAT(Worn(), testing::Each(0));

  Hang(1004, SC::storageManager->listOfRacks.at(3));
  EXPECT_THAT(Worn(), testing::Each(1004));
}

TEST_F(WindowsTest, ARackSoldWithItsClothesTakesThemOffTheWindows) {
  OpenQuietFullShop();
  // The count is taken once and runs down, because each sale shortens the list. The last rack
  // stays, and all mannequins must end up in its dress.
  for (std::size_t left = SC::storageManager->listOfRacks.size(); left > 1; --left) {
    Sell(SC::storageManager->listOfRacks.back());
    EXPECT_TRUE(ShowsOnlyWhatIsStocked()) << left - 1 << " racks left";
  }
  EXPECT_THAT(Worn(), testing::Each(SC::storageManager->listOfRacks.front()->refToRackManager->currentOrder->XML_ID));
}

TEST_F(WindowsTest, ARacksLastPieceLeavesTheWindowsWithTheCustomerWhoTakesItAndComesBackOnlyWithIt) {
  OpenQuietFullShop();
  CustomersManager& shop = *SC::customersManger;
  KeepOnly(shop.listOfElementsForCustomers, 1);
  KeepOnly(shop.listOfCashRegisters, 0);  // With nowhere to pay, she brings the piece back.
  const ElementPtr rack = shop.listOfElementsForCustomers.front();
  const int dress = rack->refToRackManager->currentOrder->XML_ID;
  // With one rack offered and one piece on it, the next customer can only take the last one.
  Thin(rack, 1);
  ASSERT_THAT(Worn(), testing::Each(dress));

  // Lets in one customer and succeeds once she holds an order and the rack is empty. It is used
  // twice, for the piece that comes back and for the one that is dropped.
  const auto takesTheLastPiece = [&] {
    const Ref<CustomerManager> customer = LetOneIn();
    return RunUntil([&] { return customer->buyFromOrder && rack->refToRackManager->countOfClothes == 0; }, 40);
  };
  ASSERT_TRUE(takesTheLastPiece());
  EXPECT_THAT(Worn(), testing::Each(0)) << "while she holds it, no rack does";
  ASSERT_TRUE(RunUntil([&] { return rack->refToRackManager->countOfClothes == 1; }, 120));
  EXPECT_THAT(Worn(), testing::Each(dress)) << "she hung it back";

  // The next one finds her rack gone from the shop floor when she turns back, and drops the piece.
  ASSERT_TRUE(takesTheLastPiece());
  shop.RemoveHouseElement(rack);
  // The dropped piece is counted and the customer has left, so nobody still carries it when the
  // windows are checked.
  ASSERT_TRUE(RunUntil([&] { return shop.droppedPieces == 1 && shop.createdCustomers.empty(); }, 150));
  EXPECT_THAT(Worn(), testing::Each(0));
  EXPECT_TRUE(ShowsOnlyWhatIsStocked());
}

TEST_F(WindowsTest, AShopLoadedWithoutARegisterStillDressesItsWindowsAgainAfterASellOut) {
  OpenQuietFullShop();
  // Walks over a copy, because selling a register takes it out of the list.
  for (const ElementPtr& cash : std::vector(SC::storageManager->listOfCashRegisters)) Sell(cash);
  Restart();
  CloseDoors();
  Wait(0.2F);
  ASSERT_THAT(SC::storageManager->listOfCashRegisters, testing::IsEmpty());
  EXPECT_TRUE(SC::storageManager->finishSelling);

  // With nothing to sell through, the racks stay as they were saved; one sold out leaves the others to dress from.
  std::vector<ElementPtr> stocked;
  for (const ElementPtr& rack : SC::storageManager->listOfRacks) {
    if (rack->refToRackManager->countOfClothes > 0) stocked.push_back(rack);
  }
  ASSERT_GT(stocked.size(), 1U);
  // Stops before the last stocked rack, so there is always one to dress from: of three racks, the
  // first two are sold out. This is why at least two are required above.
  for (std::size_t rack = 0; rack + 1 < stocked.size(); ++rack) {
    stocked[rack]->refToRackManager->SellSallClothesFromThisRack();
    Wait(0.1F);
    EXPECT_THAT(Worn(), testing::Each(testing::Ne(0))) << "after selling out rack " << rack;
    EXPECT_TRUE(ShowsOnlyWhatIsStocked()) << "after selling out rack " << rack;
  }
}

}  // namespace
}  // namespace sorvane
