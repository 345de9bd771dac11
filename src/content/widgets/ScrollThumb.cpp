/*
 * Maps the scroll position to the thumb's anchors, and a held pointer back to a scroll position,
 * both through the share of the content in view.
 */
#include "content/widgets/ScrollThumb.h"

#include "engine/scene/Node.h"

namespace sorvane {

float ScrollThumb::Share() const {
  return Clamp01(view->node->Get<UiRect>()->Size()[Axis()] / std::max(view->content->Size()[Axis()], 1.0F));
}

void ScrollThumb::Show() {
  const int axis = Axis();
  const float share = Share();
  node->SetActive(share < 1);
  // A share of 0.25 at position 1 gives anchors 0.75 to 1; the clamp keeps the thumb on its track
  // if the position runs past either end.
  thumb->anchorMin[axis] = Clamp01(view->NormalizedPosition()[axis]) * (1 - share);
  thumb->anchorMax[axis] = thumb->anchorMin[axis] + share;
}

void ScrollThumb::OnHold(const PointerEvent& event) {
  const int axis = Axis();
  const Rect track = node->Get<UiRect>()->ScreenArea();
  const float halfThumb = track.Size()[axis] * Share() / 2;
  view->StopMoving();
  const float position = InverseLerp(track.min[axis] + halfThumb, track.max[axis] - halfThumb, event.position[axis]);
  horizontal ? view->SetHorizontalPosition(position) : view->SetVerticalPosition(position);
}

}  // namespace sorvane
