#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace sorvane {

/// A value between two ends, set by pressing or dragging.
class Slider final : public Control {
 public:
  Event<float> onChanged;

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool vertical = false;

  Ref<Image> fill;     ///< Its fill amount follows the value.
  Ref<UiRect> handle;  ///< Is anchored along its parent, which is the track.

  float Value() const { return value; }
  void SetValue(float newValue);
  void SetValueSilently(float newValue);

  bool TakesDrags() const override { return true; }
  void OnEnable() override { Show(); }
  void OnHold(const PointerEvent& event) override;

 private:
  void Show() const;

  float value = 0;
};

}  // namespace sorvane
