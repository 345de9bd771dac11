/*
 * Runs the full shop for minutes or, in a long run, an hour, while pieces are moved, sold and
 * bought again under the customers. Each frame checks how long every customer has stayed, that she
 * has not jumped and that she is in no wall. Each second the pieces ever hung must equal those on
 * racks, in hands, sold and dropped. For that sum to hold, whatever fills or sells a rack must
 * also correct the hung count.
 */
#include <map>

#include "core/Lists.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/scene/Time.h"
#include "simulation/ShopTest.h"
#include "simulation/economy/MoneyManager.h"
#include "world/building/Floor.h"
#include "world/building/House.h"

namespace sorvane {
namespace {

constexpr double longestVisit = 300;

/// The full shop under a player who keeps rearranging it.
class SoakTest : public ShopTest {
 protected:
  void OpenFullShop() {
    UseHome("full-shop");
    Start();
    Wait(1);
    hung = PiecesOnRacks();
    for (const Ref<NavObstacle>& obstacle : Scene::FindAll<NavObstacle>()) {
      // Walls stay where they are, so their outlines can be taken once; other obstacles may be
      // moved during the run.
      if (obstacle->GetKind() != NavObstacle::Kind::Wall) continue;
      walls.push_back(Footprint::Of(*obstacle->node, obstacle->Size(), obstacle->Center(), 0.3F));
    }
  }

  void Restock() {
    for (const ElementPtr& rack : SC::storageManager->listOfRacks) {
      if (rack->refToRackManager->countOfClothes > 0) continue;
      rack->refToRackManager->SetOrderToRack(Dress(dice.Int(1004, 1055)), 20);
      hung += 20;
    }
  }

  /// Buys plants for every cell around a rack that is one cell wide.
  void WallIn(const Vec3& rack) {
    for (const float x : {-10, 0, 10}) {
      for (const float z : {-10, 0, 10}) {
        // Leaves out the middle cell, the rack's own. Around a rack at (160, 0, 70) this tries
        // eight plants, from 150 to 170 and from 60 to 80.
        if (x != 0 || z != 0) TryToBuy("Plants", 1, rack + Vec3{x, 0, z});
      }
    }
  }

  /// What customers are using or heading for, and some of what only stands in their way.
  ElementPtr SomethingInUse() {
    const std::vector<Ref<CustomerManager>>& customers = SC::customersManger->createdCustomers;
    // Falls back to any piece on the floor when nobody is in, when the draw is 0, or when the
    // customer picked has no goal.
    const ElementPtr target = customers.empty() || dice.Int(0, 3) == 0 ? nullptr : dice.Pick(customers)->goToElement;
    return target ? target : dice.Pick(GlobalVariables::house->listOfFloors.front()->listOfElements);
  }

  void MoveSomething() {
    const ElementPtr element = SomethingInUse();
    if (element == walledIn || element->StandsOnHolders() || element->stickyElement) return;
    // Whole cells of 10 units: draws of 7 and 3 give (70, 0, 30).
    Move(element, Vec3{dice.Int(2, 21), 0, dice.Int(2, 8)} * 10.0F);
  }

  /// And buys it again, so that the shop lasts the hour.
  void SellSomething() {
    const ElementPtr element = SomethingInUse();
    if (element == walledIn || (!element->elementForCustomer && !element->HasQueue())) return;
    // The pieces go with the rack, so they leave the sum before the sale: 400 hung and 12 on this
    // rack leaves 388. The place is read before the sale too.
    if (element->refToRackManager) hung -= element->refToRackManager->countOfClothes;
    const Vec3 place = element->GetCorrectPosition();
    Sell(element);
    TryToBuy(element->category, element->category == "Racks" ? 2 : 1, place);
  }

  void WatchCustomers() {
    for (const Ref<CustomerManager>& customer : SC::customersManger->createdCustomers) {
      const Vec3 here = customer->node->Position();
      // Adds a visit only at the first sight of a name, so the start time stays that of her
      // arrival.
      const Visit& visit = visits.try_emplace(customer->node->name, Time::Elapsed(), here).first->second;
      longestStay = std::max(longestStay, Time::Elapsed() - visit.began);
      ASSERT_LT(Time::Elapsed() - visit.began, longestVisit) << customer->node->name;
      ASSERT_LT(distance(here, visit.lastSeen), 2) << customer->node->name << " jumped";
      ASSERT_FALSE(std::ranges::any_of(walls, [&](const Footprint& wall) { return wall.Covers(here); }));
      // Updated after the jump check, which needs her place in the frame before.
      visits.at(customer->node->name).lastSeen = here;
    }
  }

  struct Visit {
    double began = 0;
    Vec3 lastSeen;
  };

  Dice dice{11};
  std::vector<Footprint> walls;
  std::map<std::string, Visit> visits;
  ElementPtr walledIn;
  double longestStay = 0;
  int hung = 0;
};

TEST_F(SoakTest, TheFullShopIsFurnishedAsAPlayerCouldHaveDoneIt) {
  OpenFullShop();
  const Floor& floor = *GlobalVariables::house->listOfFloors.front();
  EXPECT_GE(floor.listOfElements.size() + floor.listOfWallElements.size(), 150);
  EXPECT_THAT(SC::customersManger->listOfElementsForCustomers, testing::SizeIs(20));
  EXPECT_EQ(SC::customersManger->maxCustomersInSorvane, 20);
  for (const ElementPtr& element : floor.listOfElements) {
    // Pieces that carry another or stand on one are passed over; the rest must pass the editor's
    // own check of their place.
    if (element->refToUpperElement || element->refToHolderElement.lock()) continue;
    EXPECT_TRUE(element->IsOnCorrectPosition()) << element->category << " " << element->id;
  }
}

TEST_F(SoakTest, EveryCustomerLeavesNoWallIsCrossedAndNoPieceIsLost) {
  OpenFullShop();
  // Enough money that the many purchases are not refused for want of it.
  MoneyManager::Instance()->AddMoney(1'000'000, "", "");
  walledIn = FirstWhere(SC::storageManager->listOfRacks, [](const ElementPtr& rack) {
    return rack->GetCorrectPosition() == Vec3{160, 0, 70};
  });
  WallIn(walledIn->GetCorrectPosition());
  const int stockWalledIn = walledIn->refToRackManager->countOfClothes;

  // The short run of 330 seconds still has 47 moves, 10 sales and 5 restockings.
  const int seconds = LongRun() ? 3600 : 330;
  for (int second = 1; second <= seconds; ++second) {
    if (second % 7 == 0) MoveSomething();
    if (second % 31 == 0) SellSomething();
    if (second % 60 == 0) Restock();
    for (int frame = 0; frame < Time::framesPerSecond; ++frame) {
      driver->Frames(1);
      // A failed assertion inside the helper ends only the helper, so this passes the failure on
      // and stops the test.
      ASSERT_NO_FATAL_FAILURE(WatchCustomers());
    }
    ASSERT_EQ(hung, PiecesOnRacks() + PiecesInHands() + PiecesSold() + SC::customersManger->droppedPieces) << second;
  }

  // More than 27 sales in the short run, or 300 in the long one.
  EXPECT_GT(PiecesSold(), seconds / 12);
  // The ringed rack is neither moved nor sold by the player, so a changed count shows that
  // customers still got to it.
  EXPECT_NE(walledIn->refToRackManager->countOfClothes, stockWalledIn);
  std::cout << visits.size() << " visits, the longest " << longestStay << " s; " << PiecesSold() << " pieces sold, "
            << SC::customersManger->droppedPieces << " dropped\n";
}

}  // namespace
}  // namespace sorvane
