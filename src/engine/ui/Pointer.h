#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace sorvane {

struct PointerEvent {
  Vec2 position;  ///< On the screen.
  Vec2 pressPosition;
  Vec2 delta;  ///< Since the last frame.
  bool dragging = false;
};

/// Mixed into a component that wants to hear of presses on the graphics at or below its node. Every such listener from
/// the pressed graphic upward hears of them, and one that heard a press always hears its end, unless it was destroyed:
/// first `OnPointerUp`, then `OnEndDrag` if it was a drag.
class PointerListener {
 public:
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}

 protected:
  ~PointerListener() = default;
};

/// Carries the pointer to the interface. Presses and drags arrive before the components' frame step; releases and
/// clicks after it.
namespace UiEvents {

/// While it is off, nothing in the interface reacts; a press under way ends without a click.
void SetEnabled(bool enabled);
bool Enabled();

/// The node of the topmost graphic that blocks the pointer there.
Ref<Node> NodeAt(const Vec2& screenPoint);
bool PointerOverInterface();

/// Upright rectangles on the screen, in pixels, around the controls over the screen that take presses, as of the last
/// layout; controls in the world are not among them, nor those that cover half the screen or more, such as the veil
/// behind a dialog.
std::vector<Rect> BlockingAreas();

/// The engine's part.
void DeliverPresses();
void DeliverReleases();
void Reset();

}  // namespace UiEvents
}  // namespace sorvane
