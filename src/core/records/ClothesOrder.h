#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/records/DressPartDesign.h"
#include "engine/base/Clock.h"
#include "engine/scene/Ref.h"

namespace sorvane {

class Node;
struct StorageShelf;
struct ClothesOrder;
using ClothesOrderPtr = std::shared_ptr<ClothesOrder>;

/// One kind of clothing of the catalogue, or an ordered, learning or stocked copy of it.
struct ClothesOrder {
  /// The store of the everyday outfits, which nobody sells.
  static constexpr int noStore = -1;

  /// Pieces times their price must fit an `int`.
  static constexpr int mostPieces = 1000;
  static constexpr int highestSellPrice = 100'000;

  // The kind.
  int XML_ID = 0;  ///< Unique within its category.
  std::string category;
  std::string nameOfOrder;
  std::string typeOfOrder;  ///< The racks it suits: "Dresses" or "Shoes".
  std::string nameOfThumb;
  int idOfStore = 0;
  int level = 0;  ///< From which it can be ordered.
  int buyPrice = 0;
  int numberOfClothes = 0;  ///< Pieces in one order.
  int itemSellPrice = 0;
  int itemSellExp = 0;
  int numOfSecToFinishOrder = 0;
  int timeForLearning = 0;  ///< Seconds.
  int learningPrice = 0;
  std::vector<DressPartDesignPtr> desingOfParts;

  // The player's progress with it.
  bool learning = false;
  bool learned = false;
  Moment startLearning;
  bool usedByHuman = false;  ///< The shop girl has tried it on.

  // An ordered copy.
  int id = 0;
  int slotId = 0;
  bool ordered = false;
  bool arrived = false;
  Moment orderedTime;
  std::weak_ptr<StorageShelf> refToShelf;
  int shelfSlotId = -1;

  Ref<Node> refToScrollItem;

  /// The part designs are shared with `order`, not duplicated.
  void SetValues(const ClothesOrder& order) { *this = order; }
  ClothesOrderPtr Copy() const { return std::make_shared<ClothesOrder>(*this); }

  bool SameKind(const ClothesOrder& other) const { return XML_ID == other.XML_ID && category == other.category; }
};

}  // namespace sorvane
