/*
 * Drives the shop girl through the running shop: hanging stored orders on racks, walking to taps
 * and back, and the dress-up view. The tests put an order into storage, give it an end rack
 * through the human manager, then poll the shared SC managers until the box is in her hands or no
 * trip is left. An order leaves the stored list while she carries it, so the tests read that list,
 * her box and the rack's count together to see where it is. Racks are thinned to nothing
 * beforehand so that the counts start from zero.
 */
#include "engine/render/Camera.h"
#include "interface/camera/CameraManager.h"
#include "interface/lists/ScrollManger.h"
#include "simulation/ShopTest.h"
#include "simulation/people/HumanManager.h"
#include "simulation/people/HumanMoveManager.h"

namespace sorvane {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class ShopGirlTest : public ShopTest {
 protected:
  static ElementPtr EmptiedRack(int index) {
    ElementPtr rack = SC::storageManager->listOfRacks.at(index);
    Thin(rack, 0);
    return rack;
  }

  /// Until she has the box in her hands.
  void Fetch(int xmlId, const ElementPtr& rack) {
    SC::humanManager->SetOrderEndElement(StoreArrivedOrder(xmlId), rack);
    // The braces turn the box handle into a plain bool for the predicate, so the lambda does not
    // hand out the handle itself.
    ASSERT_TRUE(RunUntil([] { return bool{SC::humanManager->humanMover->currentBox}; }, 30));
    ASSERT_THAT(Stored(), IsEmpty());
  }

  bool FinishesTrips() {
    // The flag covers orders still waiting as well as the one she carries, so a test with two
    // orders needs a single call; 90 leaves time for both.
    return RunUntil([] { return !SC::humanManager->settingOrder; }, 90);
  }

  static const std::vector<ClothesOrderPtr>& Stored() { return SC::storageManager->listOfOrderedClothesInStorage; }
};

TEST_F(ShopGirlTest, HangsEachOrderOnItsOwnRackAndOnlyOnce) {
  OpenQuietFullShop();
  const ElementPtr far = EmptiedRack(5);
  const ElementPtr near = EmptiedRack(6);
  const ClothesOrderPtr first = StoreArrivedOrder(1004);
  // The same order is given twice, first to one rack and then to another. The second call must
  // change nothing: the first rack ends with exactly one order's pieces, and the other is free for
  // order 1005.
  SC::humanManager->SetOrderEndElement(first, far);
  SC::humanManager->SetOrderEndElement(first, near);
  SC::humanManager->SetOrderEndElement(StoreArrivedOrder(1005), near);

  ASSERT_TRUE(RunUntil([&] { return far->refToRackManager->countOfClothes > 0; }, 45));
  // Checked as soon as the count rises, while she should still be beside the rack; after the trips
  // she would be elsewhere.
  EXPECT_LT(distance(SC::humanManager->GetHumanPosition(), far->refToModel->Position()), 15);
  ASSERT_TRUE(FinishesTrips());
  EXPECT_EQ(far->refToRackManager->countOfClothes, Dress(1004)->numberOfClothes);
  EXPECT_EQ(near->refToRackManager->currentOrder->XML_ID, 1005);
  EXPECT_THAT(Stored(), IsEmpty());
}

TEST_F(ShopGirlTest, TheSignOfAnEmptyRackAsksForAnOrderOrTakesTheChosenOne) {
  OpenQuietFullShop();
  for (const bool orderFirst : {false, true}) {
    // The second pass empties the rack at the same index again, since the first pass has just
    // filled it.
    const ElementPtr rack = EmptiedRack(5);
    const ClothesOrderPtr order = StoreArrivedOrder(1004);
    if (orderFirst) SC::scrollManger->ClickedOnOrderedClothes(order);
    SC::cameraManager->SetPositionToFocus(rack->CalculateCenterOfModel());
    rack->ShowRackPanel();
    Wait(2);
    // With an order chosen, the rack's arrow stands over its sign, and a tap there is for the rack either way.
    Drive((orderFirst ? "tapunder " : "tap ") + rack->refToModel->name + "/PanelHolder/Panel/Empty\nwait 0.5");
    // With no order chosen, the tap on the sign opens the list of orders, and entry _0 is the one
    // stored above.
    if (!orderFirst) Drive("tap OrderedClothesScroll/ScrollRect/Holder/Content/_0");
    ASSERT_TRUE(FinishesTrips());
    EXPECT_EQ(rack->refToRackManager->countOfClothes, order->numberOfClothes) << orderFirst;
  }
}

TEST_F(ShopGirlTest, AnOrderInHerHandsIsSavedAsArrived) {
  OpenQuietFullShop();
  Fetch(1054, EmptiedRack(5));
  // Fetch has shown that storage was empty while she held the box, so the one order found after
  // the restart comes from what was saved of her hands.
  Restart();
  ASSERT_THAT(Stored(), SizeIs(1));
  EXPECT_EQ(Stored().front()->XML_ID, 1054);
  EXPECT_TRUE(Stored().front()->arrived);
}

TEST_F(ShopGirlTest, AnOrderGoesBackToStorageWhenItsRackIsSoldOrTaken) {
  OpenQuietFullShop();
  // Each mishap strikes after she has picked up the box: the rack is sold, or another order is
  // hung on it before she arrives.
  const std::vector<std::function<void(const ElementPtr&)>> mishaps{
      Sell, [](const ElementPtr& rack) { rack->refToRackManager->SetOrderToRack(Dress(1010), 1); }};
  for (const auto& mishap : mishaps) {
    const ElementPtr rack = EmptiedRack(5);
    Fetch(1004, rack);
    mishap(rack);
    ASSERT_TRUE(FinishesTrips());
    EXPECT_FALSE(SC::humanManager->humanMover->currentBox);
    ASSERT_THAT(Stored(), SizeIs(1));
    EXPECT_TRUE(Stored().front()->arrived);
    // The next pass goes through Fetch, which demands an empty storage once she holds the box; the
    // returned order would fail it.
    SC::storageManager->listOfOrderedClothesInStorage.clear();
  }
}

TEST_F(ShopGirlTest, StandsWhenTheShopHasNoRegister) {
  OpenQuietFullShop();
  SC::humanManager->SetOrderEndElement(StoreArrivedOrder(1004), EmptiedRack(5));
  // The registers go after the order is given, so she has work waiting and no post. The order must
  // still be in storage at the end.
  KeepOnly(SC::storageManager->listOfCashRegisters, 0);
  Wait(1);
  const Vec3 place = SC::humanManager->GetHumanPosition();
  Wait(10);
  EXPECT_THAT(SC::humanManager->GetHumanPosition(), IsWithin(0.1F, place));
  EXPECT_THAT(Stored(), SizeIs(1));
}

TEST_F(ShopGirlTest, WalksToATapAndDriftsBackToTheRegister) {
  options.settings = {"tutorial=Finished", "RewardedDay=1", "RewardedDate=2027-01-31T11:00:00+00:00"};
  Start();
  Wait(6);
  const Vec3 post = SC::humanManager->GetHumanPosition();
  const Vec3 goal{40, 0, 40};
  // Near enough is 1.5 units, within 12 seconds. The second use follows without another tap, so
  // the way back is her own doing.
  const auto reaches = [this](const Vec3& point) {
    return RunUntil([&] { return distance(SC::humanManager->GetHumanPosition(), point) < 1.5F; }, 12);
  };

  driver->Press(Vec2{SC::cameraManager->mainCamera->WorldToScreen(goal)});
  EXPECT_TRUE(reaches(goal));
  EXPECT_TRUE(reaches(post));
}

/// She stands at her post and goes back to a register every few seconds. A tap that comes just before that moment
/// still sends her, at whatever moment of the wait it comes.
TEST_F(ShopGirlTest, ATapJustBeforeSheWouldGoBackToHerPostStillSendsHer) {
  options.settings = {"tutorial=Finished", "RewardedDay=1", "RewardedDate=2027-01-31T11:00:00+00:00"};
  Start();
  Wait(6);
  HumanManager& girl = *SC::humanManager;
  const Vec3 goal{40, 0, 40};
  const Vec2 at{SC::cameraManager->mainCamera->WorldToScreen(goal)};
  ASSERT_TRUE(RunUntil([&] { return girl.StandingFor() > 2.9F; }, 4));
  driver->Press(at);
  EXPECT_TRUE(RunUntil([&] { return distance(girl.GetHumanPosition(), goal) < 1.5F; }, 12));
}

TEST_F(ShopGirlTest, ALongPressPicksNothingUpWhileTheCameraFliesIn) {
  options.settings = {"tutorial=Finished", "RewardedDay=1", "RewardedDate=2027-01-31T11:00:00+00:00"};
  Start();
  // Much shorter than the 6 seconds the walking tests wait, so that the hold falls within the
  // opening flight.
  Wait(2.4F);
  Drive("hold Counter_0/Model 1\nwait 2");
  EXPECT_FALSE(SC::cameraManager->lookFromTop);
}

TEST_F(ShopGirlTest, TheGlidingDressUpViewGoesToHerAndBack) {
  OpenQuietFullShop();
  HumanManager& girl = *SC::humanManager;
  const Camera& camera = *SC::cameraManager->mainCamera;
  const float wideView = camera.fieldOfView;
  // A click must start the glide at once and the glide must end in time. Without the first
  // condition, a click that did nothing would pass as a finished glide.
  const auto glide = [&] {
    girl.ClickedOnEditHumanBtn();
    return girl.learping && RunUntil([&] { return !girl.learping; }, 15);
  };
  girl.lerpToHuman = true;

  ASSERT_TRUE(glide());
  EXPECT_TRUE(girl.editHuman);
  // Viewport coordinates run from 0 to 1, so she must appear within 0.15 of the middle of the
  // screen.
  EXPECT_THAT(Vec2{camera.WorldToViewport(girl.lookAt->Position())}, IsWithin(0.15F, Vec2{0.5F}));
  ASSERT_TRUE(glide());
  EXPECT_FALSE(girl.editHuman);
  // Coming back need not restore the field of view exactly: from 50 at the start, 30 or more will
  // do.
  EXPECT_GE(camera.fieldOfView, wideView * 0.6F);
}

}  // namespace
}  // namespace sorvane
