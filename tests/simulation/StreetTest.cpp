/*
 * Follows delivery trucks, their drivers and passing cars, also when registers, parking spots or
 * paths run out. CallTruck brings a driver to the point of holding her box, and AllTrucksLeave
 * waits for the list of trucks to empty. Both wait with a time limit, so a stuck truck fails the
 * test instead of hanging it.
 */
#include "simulation/ShopTest.h"
#include "simulation/people/HumanMoveManager.h"
#include "simulation/street/CarManager.h"
#include "simulation/street/CarsManager.h"
#include "simulation/street/DeliveryManager.h"
#include "simulation/street/DriverManager.h"

namespace sorvane {
namespace {

class StreetTest : public ShopTest {
 protected:
  /// Until the driver has taken the box from her truck.
  Ref<HumanMoveManager> CallTruck() {
    SC::deliverManager->SetOrderToDeliver(Dress(1001));
    // createdDrivers.back() needs a driver to exist, and this second gives the truck time to bring
    // one.
    Wait(1);
    const Ref<HumanMoveManager> courier = SC::deliverManager->createdDrivers.back()->node->Get<HumanMoveManager>();
    EXPECT_TRUE(RunUntil([&] { return bool{courier->currentBox}; }, 20));
    return courier;
  }

  bool AllTrucksLeave(float seconds) {
    return RunUntil([] { return SC::deliverManager->createdTrucks.empty(); }, seconds);
  }
};

TEST_F(StreetTest, TheDriverCarriesTheBoxToTheRegisterAndDrivesOff) {
  Start();
  const Ref<HumanMoveManager> courier = CallTruck();
  ASSERT_TRUE(RunUntil([&] { return !courier->currentBox; }, 15));
  EXPECT_LT(distance(courier->node->Position(), SC::storageManager->listOfCashRegisters[0]->refToModel->Position()),
            18);
  EXPECT_TRUE(AllTrucksLeave(30));
  // The reference turns false once the driver's object is gone.
  EXPECT_FALSE(courier);
}

TEST_F(StreetTest, TheDriverTurnsBackWhenTheLastRegisterIsSold) {
  OpenQuietFullShop();
  CallTruck();
  Wait(2);
  KeepOnly(SC::storageManager->listOfCashRegisters, 0);
  EXPECT_TRUE(AllTrucksLeave(25));
}

TEST_F(StreetTest, TrucksWaitForAParkingSpot) {
  Start();
  const std::size_t spots = SC::deliverManager->finishPositions.size();
  // One order more than there are spots: with 2 spots, orders 0 to 2, so one truck has to wait
  // until another leaves.
  for (std::size_t order = 0; order <= spots; ++order) SC::deliverManager->SetOrderToDeliver(Dress(1001));
  Wait(10);
  EXPECT_THAT(SC::deliverManager->createdTrucks, testing::SizeIs(spots));
  EXPECT_TRUE(RunUntil([&] { return bool{Scene::Find("Truck_" + std::to_string(spots))}; }, 60));
  EXPECT_TRUE(AllTrucksLeave(60));
}

TEST_F(StreetTest, ACarWaitsForAFreePath) {
  Start();
  // Takes the whole list away, so no car can start until a path is given back.
  const std::vector<Ref<Node>> paths = std::exchange(SC::carsManager->listOfPaths, {});
  Wait(15);
  EXPECT_THAT(Scene::FindAll<CarManager>(), testing::IsEmpty());
  SC::carsManager->ReturnPath(paths.front());
  Wait(1);
  EXPECT_THAT(Scene::FindAll<CarManager>(), testing::SizeIs(1));
}

}  // namespace
}  // namespace sorvane
