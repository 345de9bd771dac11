#pragma once

#include "core/GlobalVariables.h"
#include "core/SC.h"
#include "engine/platform/Xml.h"
#include "support/GameTest.h"
#include "world/building/House.h"
#include "world/editor/EditElementManager.h"

namespace sorvane {

/// The starting shop of a rich player who is past the tutorial, with short cuts through the building editor. The main
/// room's tiles run from 10 to 70 in x and from 10 to 90 in z.
class FurnishingTest : public GameTest {
 protected:
  static constexpr int startCoins = 100'000;

  FurnishingTest();

  /// Starts the game and waits for the camera to land.
  void Open();
  /// Quits; `Open` starts again on the same home.
  void Quit() { driver.reset(); }

  /// Picks an element from the catalogue and moves it there, unpaid.
  ElementPtr Pick(const std::string& category, int xmlId, const Vec3& at);
  /// The same, and confirms it.
  ElementPtr Buy(const std::string& category, int xmlId, const Vec3& at);

  /// Starts painting the floor or previewing the walls, as a tap on a paint that the player owns does.
  void PickPaint(const HouseMaterialPtr& paint);

  /// The first placed element of that category, or null.
  static ElementPtr Placed(const std::string& category);

  static Floor& Storey() { return *GlobalVariables::house->ReturnCurrentFloor(); }
  static Room& MainRoom() { return *GlobalVariables::house->mainRoom; }
  static EditElementManager& Editor() { return *SC::editElementManager; }
  static int Coins();

  Path SaveFile(std::string_view name = "House_01.xml") const { return options.home / "SAVED_DESIGNS" / name; }
  /// The shop as a save would hold it now, without the time of saving and the shop girl's pose.
  static std::string Snapshot();
};

/// Replaces the first `what` in a file; fails the test when there is none.
void EditFile(const Path& file, std::string_view what, std::string_view with);

}  // namespace sorvane
