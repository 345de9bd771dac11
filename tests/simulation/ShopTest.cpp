/*
 * Opens the shop in a known state and carries out purchases, moves, sales and deliveries through
 * the editor and the managers, for the simulation tests to build on. It also counts pieces on
 * racks, in hands and sold, which together let a test balance the stock.
 */
#include "simulation/ShopTest.h"

#include "engine/base/Strings.h"
#include "interface/camera/CameraManager.h"

namespace sorvane {

void ShopTest::OpenStartingShop() {
  options.settings = {"tutorial=Finished", "RewardedDay=1", "RewardedDate=2027-01-31T11:00:00+00:00"};
  Start();
  ASSERT_TRUE(RunUntil([] { return SC::cameraManager->finishStartLerpingRot; }, 8));
  Wait(3);
}

void ShopTest::OpenQuietFullShop() {
  UseHome("full-shop");
  Start();
  CloseDoors();
  // Closing the doors may come too late for a customer already on her way, so a whole interval and
  // a second more pass before the early ones are removed.
  Wait(SC::customersManger->durationBetwenCreation + 1);
  // The manager's list is emptied first, so it holds no destroyed customers and the loop does not
  // walk a list that may change.
  for (const Ref<CustomerManager>& early : std::exchange(SC::customersManger->createdCustomers, {})) {
    early->node->DestroyNow();
  }
}

Ref<CustomerManager> ShopTest::LetOneIn() {
  const auto last = [] {
    const std::vector<Ref<CustomerManager>>& customers = SC::customersManger->createdCustomers;
    return customers.empty() ? Ref<CustomerManager>{} : customers.back();
  };
  const Ref<CustomerManager> before = last();
  SC::customersManger->CreateCustomer(0);
  // She may appear some time after the call, so the newest customer is compared with the one
  // before. If nobody comes, the failure is noted and that older one, or null, is returned.
  EXPECT_TRUE(RunUntil([&] { return last() != before; }, 15)) << "Nobody came in at the door.";
  driver->Frames(1);
  return last();
}

void ShopTest::TryToBuy(const std::string& category, int xmlId, const Vec3& at) {
  if (Pick(category, xmlId, at)->correctPostionOrRotation) Editor().OkBtnPressed();
  // Runs after a purchase as well as after a refused place, so the editor is left closed either
  // way.
  Editor().CancelEditing();
}

void ShopTest::Move(const ElementPtr& element, const Vec3& to) {
  Editor().FindElementObject(element);
  Editor().MoveElement(to);
  Editor().OkBtnPressed();
}

// Taken by value, since KeepOnly passes the list's own last entry, which the sale removes.
void ShopTest::Sell(ElementPtr element) {
  Editor().FindElementObject(element);
  Editor().RemoveBtnPressed();
}

void ShopTest::KeepOnly(const std::vector<ElementPtr>& elements, std::size_t count) {
  for (std::size_t left = elements.size(); left > count; --left) Sell(elements.back());
}

ClothesOrderPtr ShopTest::StoreArrivedOrder(int xmlId) {
  // A copy, so that marking it as arrived leaves the order in the catalogue as it was.
  ClothesOrderPtr order = Dress(xmlId)->Copy();
  order->arrived = true;
  SC::storageManager->AddOrderedClothes(order, true);
  return order;
}

void ShopTest::Thin(const ElementPtr& rack, int pieces) {
  while (rack->refToRackManager->countOfClothes > pieces) rack->refToRackManager->RemoveCloth();
}

int ShopTest::PiecesOnRacks() {
  int pieces = 0;
  for (const ElementPtr& rack : SC::storageManager->listOfRacks) pieces += rack->refToRackManager->countOfClothes;
  return pieces;
}

int ShopTest::PiecesInHands() {
  return static_cast<int>(std::ranges::count_if(
      SC::customersManger->createdCustomers, [](const auto& customer) { return customer->buyFromOrder != nullptr; }));
}

int ShopTest::CoinsInRegisters() {
  int coins = 0;
  for (const ElementPtr& cash : SC::storageManager->listOfCashRegisters) coins += cash->amountOfCash;
  return coins;
}

int ShopTest::PiecesSold() {
  // Takes the calls out of the host, so each sale is added to the running total once, however
  // often this is called. Other recorded calls are dropped with them.
  for (const RecordingHost::Recorded& call : std::exchange(host->calls, {})) {
    if (call.method == "flurryAnalytics" && Contains(std::get<std::string>(call.arguments.at(0)), "BuyClothItem"))
      ++sold;
  }
  return sold;
}

}  // namespace sorvane
