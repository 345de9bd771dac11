#pragma once

#include "core/GlobalVariables.h"
#include "core/SC.h"
#include "simulation/customers/CustomerManager.h"
#include "simulation/customers/CustomersManager.h"
#include "simulation/racks/RackManager.h"
#include "simulation/storage/StorageManager.h"
#include "support/FurnishingTest.h"
#include "support/RecordingHost.h"
#include "world/elements/ElementObject.h"

namespace sorvane {

/// The running shop, with short cuts past the interface for what the journeys do by pointer.
class ShopTest : public FurnishingTest {
 protected:
  /// A new player, unless the test says otherwise.
  ShopTest() {
    options.host = host;
    options.settings.clear();
  }

  /// The starting shop after the tutorial, once the camera has flown in.
  void OpenStartingShop();
  /// The full shop, to which no customer comes unless she is let in.
  void OpenQuietFullShop();
  static void CloseDoors() { SC::customersManger->maxCustomersInSorvane = 0; }
  /// As soon as the door is clear.
  Ref<CustomerManager> LetOneIn();

  /// Through the building editor, which refuses a place that is taken.
  void TryToBuy(const std::string& category, int xmlId, const Vec3& at);
  static void Move(const ElementPtr& element, const Vec3& to);
  static void Sell(ElementPtr element);

  /// Sells all but the first `count` of a list that selling shortens.
  static void KeepOnly(const std::vector<ElementPtr>& elements, std::size_t count);

  static ClothesOrderPtr Dress(int xmlId) { return GlobalVariables::FindOrder("Dresses", xmlId); }
  static ClothesOrderPtr StoreArrivedOrder(int xmlId);

  /// Leaves so many pieces on the rack.
  static void Thin(const ElementPtr& rack, int pieces);

  static int PiecesOnRacks();
  static int PiecesInHands();
  static int CoinsInRegisters();
  /// As reported to analytics.
  int PiecesSold();

  std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();

 private:
  int sold = 0;
};

}  // namespace sorvane
