#pragma once

#include <vector>

#include "core/records/ClothesOrder.h"
#include "engine/scene/Node.h"
#include "world/Records.h"

namespace sorvane {

/// A placed storage shelf. Each of its box places adds a storage slot.
struct StorageShelf {
  int id = 0;  ///< Of its element.
  Ref<Node> refToBoxes;
  std::vector<Ref<Node>> listOfBoxes;
  ElementPtr refToElement;

  /// Packs the orders on the shelf toward its first boxes.
  void UpdateBoxes() const;
};

}  // namespace sorvane
