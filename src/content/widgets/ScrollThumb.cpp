#include "content/widgets/ScrollThumb.h"

#include "engine/scene/Node.h"

namespace sorvane {

float ScrollThumb::Share() const {
  return Clamp01(view->node->Get<UiRect>()->Size().y / std::max(view->content->Size().y, 1.0F));
}

void ScrollThumb::Show() {
  const float share = Share();
  node->SetActive(share < 1);
  thumb->anchorMin.y = Clamp01(view->NormalizedPosition().y) * (1 - share);
  thumb->anchorMax.y = thumb->anchorMin.y + share;
}

void ScrollThumb::OnHold(const PointerEvent& event) {
  const Rect track = node->Get<UiRect>()->ScreenArea();
  const float halfThumb = track.Height() * Share() / 2;
  view->StopMoving();
  view->SetVerticalPosition(InverseLerp(track.min.y + halfThumb, track.max.y - halfThumb, event.position.y));
}

}  // namespace sorvane
