#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"

namespace sorvane {

/// The bar beside an upright list, or under a row. It shows how far the list goes on, scrolls it when dragged, and is
/// gone while the whole list fits. Its node is the track.
class ScrollThumb final : public Control {
 public:
  Ref<ScrollView> view;
  Ref<UiRect> thumb;
  bool horizontal = false;

  /// Follows the list.
  void Show();

  bool TakesDrags() const override { return true; }
  void OnHold(const PointerEvent& event) override;

 private:
  /// How much of the list is in view.
  float Share() const;
  int Axis() const { return horizontal ? 0 : 1; }
};

}  // namespace sorvane
