#pragma once

#include "core/records/ClothesOrder.h"
#include "engine/scene/Node.h"

namespace sorvane {

/// A box on a storage shelf, in the colour of the order it holds.
class BoxManager final : public Component {
 public:
  /// With no order the box is hidden.
  void SetOrder(const ClothesOrderPtr& order);
  const ClothesOrderPtr& GetCurrentOrder() const { return currentOrder; }

  /// Blinks, then does what a tap on the order in the storage list does.
  void ClickedOnBox();

 private:
  void HandOver();

  ClothesOrderPtr currentOrder;
  bool wait = false;
};

}  // namespace sorvane
