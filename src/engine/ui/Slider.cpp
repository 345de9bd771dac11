/*
 * Turns the pointer's place along the track into a value and shows it through the fill and the
 * handle's anchors. Values set here pass through `SetValueSilently`, which limits them before
 * `Show` reads them.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace sorvane {

void Slider::SetValue(float newValue) {
  const float before = value;
  SetValueSilently(newValue);
  if (value != before) onChanged(value);
}

void Slider::SetValueSilently(float newValue) {
  // `std::clamp` needs ordered bounds, so a `maxValue` below `minValue` counts as `minValue`.
  value = std::clamp(wholeNumbers ? static_cast<float>(RoundToInt(newValue)) : newValue, minValue,
                     std::max(minValue, maxValue));
  Show();
}

void Slider::OnHold(const PointerEvent& event) {
  const Ref<Node> track = handle ? handle->node->Parent() : node;
  const std::optional<Vec2> point = node->GetInParents<Canvas>()->ScreenToLocal(*track, event.position);
  if (!point) return;
  const Rect area = track->Get<UiRect>()->Area();
  const int axis = vertical ? 1 : 0;
  // At 50 on a track from -100 to 100 the share is 0.75, or 3 between 0 and 4.
  SetValue(Lerp(minValue, maxValue, InverseLerp(area.min[axis], area.max[axis], (*point)[axis])));
}

void Slider::Show() const {
  const float share = InverseLerp(minValue, maxValue, value);
  const int axis = vertical ? 1 : 0;
  if (fill) fill->fillAmount = share;
  if (handle) handle->anchorMin[axis] = handle->anchorMax[axis] = share;
}

}  // namespace sorvane
