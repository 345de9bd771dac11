#pragma once

#include <map>

#include "core/records/ClothesOrder.h"
#include "core/records/HouseMaterial.h"
#include "core/saves/PlayerFile.h"
#include "core/saves/SavedShop.h"
#include "engine/base/OrderedMap.h"
#include "world/Records.h"

namespace sorvane {

/// Rebuilds a saved shop inside the empty building. What the catalogues no longer hold is left out and reported.
class ShopLoader {
 public:
  ShopLoader(const SavedShop& shop, PlayerFile& file) : shop(shop), file(file) {}

  void Load();

 private:
  void LoadGirl();
  void LoadStorey(const SavedShop::Storey& saved);
  void LoadMainRoom(const SavedShop::MainRoom& saved, Floor& storey);
  void LoadPaints(const SavedShop::MainRoom& saved, Room& room);
  void LoadFloorElement(const SavedShop::Element& saved, Floor& storey);
  void LoadWallElement(const SavedShop::Element& saved, Floor& storey);
  void LoadDesign(const SavedShop::Design& saved);
  void LoadOrder(const SavedShop::Order& saved);

  /// Whether a wait has ended; alerts the player when it ended while the game was closed.
  bool HasEnded(Moment start, int seconds, int message, const ClothesOrder& order) const;

  /// A copy of the catalogue's element, to be placed; null when there is none.
  ElementPtr Template(const SavedShop::Element& saved, bool onFloor);
  ClothesOrderPtr Clothes(const SavedShop::Kind& kind);
  /// That paint, else the first of its list.
  int Paint(int id, const std::vector<HouseMaterialPtr>& paints);

  const SavedShop& shop;
  PlayerFile& file;
  int elementsRead = 0;
  int largestId = -1;
  /// For a shop whose ids came near the end of the counter: the new id of each saved one, counted from 1 again.
  bool renumbering = false;
  std::map<int, int> newIds;
};

}  // namespace sorvane
