/*
 * Scrolls by writing the content's anchored position, held against the limits from `Range`. A drag
 * sets the position directly and keeps a smoothed velocity; the wheel only adds velocity.
 * `OnLateFrame` lets `Coast` spend that velocity while no drag is on, then reports any change
 * since the last report, whatever caused it.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

namespace sorvane {
namespace {

// Each frame: the share of its speed that coasting content keeps, and of its overshoot that it takes back.
constexpr float glide = 0.93F;
constexpr float springBack = 0.22F;

/// Past an end, the content follows this share of a drag.
constexpr float stretch = 0.35F;

constexpr float restingSpeed = 4;
constexpr float restingOvershoot = 0.1F;
constexpr float unitsPerWheelStep = 130;

}  // namespace

// At `max` the content's left or bottom edge meets the window's, at `min` the opposite edges meet.
// A window of 100 and content of 300, with anchors and pivot at 0, give -200 to 0.
Rect ScrollView::Range() const {
  const Rect window = content->node->Parent()->Get<UiRect>()->Area();
  const Rect area = content->Area();
  const Vec2 anchor = window.min + window.Size() * glm::mix(content->anchorMin, content->anchorMax, content->pivot);
  Rect range{window.max - area.max - anchor, window.min - area.min - anchor};

  // Content that fits rests where its pivot says.
  for (int axis = 0; axis < 2; ++axis) {
    // A locked axis allows only its present position, so dragging and coasting leave it there.
    if (Axes()[axis] == 0) {
      range.min[axis] = range.max[axis] = content->AnchoredPosition()[axis];
    } else if (range.min[axis] > range.max[axis]) {
      // The limits have crossed. Content of 60 centred in a window of 100 gives 20 and -20, and a
      // pivot of 0.5 picks 0.
      range.min[axis] = range.max[axis] = Lerp(range.max[axis], range.min[axis], content->pivot[axis]);
    }
  }
  return range;
}

Vec2 ScrollView::NormalizedPosition() const {
  Vec2 position{0, 1};
  if (!content) return position;
  const Rect range = Range();
  for (int axis = 0; axis < 2; ++axis) {
    // In a range of -200 to 0, a position of -50 reads as 0.25. During an overshoot the result
    // lies outside 0 to 1.
    if (range.Size()[axis] > 0) position[axis] = (range.max - content->AnchoredPosition())[axis] / range.Size()[axis];
  }
  return position;
}

void ScrollView::SetPosition(int axis, float position) {
  if (!content) return;
  const Rect range = Range();
  Vec2 anchored = content->AnchoredPosition();
  anchored[axis] = Lerp(range.max[axis], range.min[axis], position);
  content->SetAnchoredPosition(anchored);
  // Otherwise coasting would carry the content away from the place just set.
  velocity[axis] = 0;
}

void ScrollView::ScrollByWheel(float steps) {
  const Vec2 toStart = vertical ? Vec2{0, -1} : Vec2{1, 0};
  // Coasting covers speed times frame time, shrinking by `glide` each frame, which sums to that
  // first stretch divided by `1 - glide`. At a steady frame time one step thus travels about 130
  // units, the first 9.1 of them at once.
  velocity += toStart * (steps * unitsPerWheelStep * (1 - glide) / Time::frame);
}

Vec2 ScrollView::InWindow(const Vec2& screenPoint) const {
  return node->GetInParents<Canvas>()->ScreenToLocal(*content->node->Parent(), screenPoint).value_or(Vec2{});
}

void ScrollView::OnPointerDown(const PointerEvent& /*event*/) { StopMoving(); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!content || !Running()) return;
  dragging = true;
  // Measured when the drag begins, not at the press, so the content does not jump by the drag
  // threshold.
  grab = content->AnchoredPosition() - InWindow(event.position);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging || !content) return;
  const Rect range = Range();
  const Vec2 wanted = InWindow(event.position) + grab;
  const Vec2 allowed = glm::clamp(wanted, range.min, range.max);
  // Dragged 100 units past an end, the content shows 35 of them.
  const Vec2 position = allowed + (wanted - allowed) * Axes() * stretch;
  velocity = Lerp(velocity, (position - content->AnchoredPosition()) / Time::frame, 0.3F);
  content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) { dragging = false; }

void ScrollView::OnDisable() {
  dragging = false;
  StopMoving();
}

void ScrollView::Coast(const Rect& range) {
  Vec2 position = content->AnchoredPosition() + velocity * Time::frame;
  // Taken after the move, so content that has just run past an end is slowed and pulled back in
  // the same frame: 10 units over become 7.8.
  const Vec2 overshoot = position - glm::clamp(position, range.min, range.max);
  for (int axis = 0; axis < 2; ++axis) {
    velocity[axis] *= overshoot[axis] == 0 ? glide : stretch;
    if (std::abs(velocity[axis]) < restingSpeed) velocity[axis] = 0;
    position[axis] -= overshoot[axis] * (std::abs(overshoot[axis]) < restingOvershoot ? 1 : springBack);
  }
  if (position != content->AnchoredPosition()) content->SetAnchoredPosition(position);
}

void ScrollView::OnLateFrame() {
  if (!content) return;
  const Rect range = Range();
  if (!dragging) Coast(range);

  const Vec2 position = content->AnchoredPosition();
  const Vec4 sizes{content->Size(), content->node->Parent()->Get<UiRect>()->Size()};
  if (position == lastPosition && sizes == lastSizes) return;
  // Stored before the call, so a handler that moves the content is answered by another event next
  // frame.
  lastPosition = position;
  lastSizes = sizes;
  onScrolled(NormalizedPosition());
}

}  // namespace sorvane
