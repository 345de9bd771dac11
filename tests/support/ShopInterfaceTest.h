#pragma once

#include "engine/ui/Text.h"
#include "interface/lists/ScrollManger.h"
#include "interface/menus/MenuManager.h"
#include "interface/popups/PopUpManager.h"
#include "support/FurnishingTest.h"
#include "support/RecordingHost.h"

namespace sorvane {

/// The starting shop past the tutorial, under a host that only listens, with short cuts through the interface.
class ShopInterfaceTest : public FurnishingTest {
 protected:
  ShopInterfaceTest() { options.host = host; }

  /// Waits until the side buttons stand.
  void OpenAt(int level, int coins = startCoins, int gems = 10);

  /// Presses a node and lets the panels settle.
  void Tap(const std::string& path);
  void PressBack();

  static MenuManager& Menus() { return *SC::menuManager; }
  static ScrollManger& Lists() { return *SC::scrollManger; }
  static PopUpManager& PopUps() { return *SC::popUpManager; }
  static int Gems();

  static ClothesOrderPtr Dress(int xmlId) { return GlobalVariables::FindOrder("Dresses", xmlId); }
  static ClothesOrderPtr Designed(int xmlId);

  /// The active items of a list panel, and their names.
  static std::vector<Ref<Node>> Items(const Ref<Node>& panel);
  static std::vector<std::string> Names(const Ref<Node>& panel);

  std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
};

}  // namespace sorvane
