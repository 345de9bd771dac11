#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiRect.h"

namespace sorvane {

/// Moves `content` within its parent, the window (which carries a `RectMask`), by dragging and by the wheel, with
/// inertia and springy ends. It hears presses on graphics below it, so give it a clear image to catch those between
/// items.
class ScrollView final : public Component, public PointerListener {
 public:
  /// Whenever the content's position or size, or the window's size, has changed; with the normalized position.
  Event<Vec2> onScrolled;

  Ref<UiRect> content;
  bool horizontal = true;
  bool vertical = false;

  /// From 0 (the content's left or bottom end is shown) to 1. Content that fits reads as (0, 1).
  Vec2 NormalizedPosition() const;
  void SetHorizontalPosition(float position) { SetPosition(0, position); }
  void SetVerticalPosition(float position) { SetPosition(1, position); }

  void StopMoving() { velocity = {}; }
  bool Dragging() const { return dragging; }

  /// The engine's part. Positive steps scroll toward the start.
  void ScrollByWheel(float steps);

  void OnDisable() override;
  void OnLateFrame() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  /// The anchored positions between which the content may rest.
  Rect Range() const;
  Vec2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
  Vec2 InWindow(const Vec2& screenPoint) const;
  void SetPosition(int axis, float position);
  void Coast(const Rect& range);

  Vec2 velocity;
  Vec2 grab;  ///< From the pointer to the content's anchored position, during a drag.
  Vec2 lastPosition;
  Vec4 lastSizes;  ///< Of the content and of the window.
  bool dragging = false;
};

}  // namespace sorvane
