/*
 * Writes placements into the node's UiRect and returns a copy of the handle for chaining; a later
 * placement overrides an earlier one.
 */
#include "content/widgets/Widget.h"

namespace sorvane {

Widget Widget::At(const Vec2& anchor, const Vec2& offset, const Vec2& size) const {
  // Around wants the middle, so the step from the anchor to it is added: anchor {1, 1}, offset
  // {-10, -10} and size {40, 40} put the middle at {-30, -30}.
  return Around(anchor, offset + (Anchor::center - anchor) * size, size);
}

Widget Widget::Around(const Vec2& anchor, const Vec2& offset, const Vec2& size) const {
  UiRect& rect = Rect();
  rect.anchorMin = rect.anchorMax = anchor;
  rect.pivot = Anchor::center;
  rect.sizeDelta = size;
  rect.SetAnchoredPosition(offset);
  return *this;
}

Widget Widget::Sized(const Vec2& size) const { return Around(Anchor::center, {}, size); }

Widget Widget::Fill(const Insets& insets) const {
  Rect().Stretch(insets);
  return *this;
}

Widget Widget::AlongTop(float offset, float height, float margin) const {
  // Offset 10 and height 50 cover 10 to 60 units below the parent's top.
  Rect().Stretch({margin, -offset - height, margin, offset}, Anchor::topLeft, Anchor::topRight);
  return *this;
}

Widget Widget::AlongBottom(float offset, float height, float margin) const {
  Rect().Stretch({margin, offset, margin, -offset - height}, Anchor::bottomLeft, Anchor::bottomRight);
  return *this;
}

Widget Widget::Floating() const {
  Rect().ignoresLayout = true;
  return *this;
}

Widget Widget::Hidden() const {
  node->SetActive(false);
  return *this;
}

}  // namespace sorvane
