/*
 * Computes interface rectangles from anchors, pivot and `sizeDelta`, and writes the result into
 * the nodes' local positions. `LayoutNow` makes two passes: `Arrange` settles sizes from the
 * children upward, then `SettleSubtree` settles positions from the parent downward.
 * `settledPosition` remembers what was last written, which is how a node moved by other code is
 * noticed.
 */
#include "engine/ui/UiRect.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace sorvane {

Ref<UiRect> UiRect::AddChild(const Ref<Node>& parent, std::string name) {
  return parent->AddChild(std::move(name))->Add<UiRect>();
}

Rect UiRect::ParentArea() const {
  const Ref<Node> parent = node->Parent();
  const Ref<UiRect> outer = parent ? parent->Get<UiRect>() : nullptr;
  return outer ? outer->Area() : Rect{};
}

Vec2 UiRect::AnchorPoint(const Rect& parentArea) const {
  // The pivot picks the point between the two anchors from which the anchored position is
  // measured.
  return parentArea.min + parentArea.Size() * glm::mix(anchorMin, anchorMax, pivot);
}

bool UiRect::MovedDirectly() const { return Vec2(node->LocalPosition()) != settledPosition; }

Vec2 UiRect::AnchoredPosition() const {
  return MovedDirectly() ? Vec2(node->LocalPosition()) - AnchorPoint(ParentArea()) : anchoredPosition;
}

void UiRect::SetAnchoredPosition(const Vec2& position) {
  anchoredPosition = position;
  // Makes the node count as not moved; otherwise `Settle` would replace the new position with one
  // worked out from the old place.
  settledPosition = node->LocalPosition();
  Settle(ParentArea());
}

Rect UiRect::Settle(const Rect& parentArea) {
  // A direct move is taken over before the position is written again, or it would be undone.
  if (MovedDirectly()) anchoredPosition = Vec2(node->LocalPosition()) - AnchorPoint(parentArea);
  settledPosition = AnchorPoint(parentArea) + anchoredPosition;
  node->SetLocalPosition({settledPosition, node->LocalPosition().z});
  return AreaOfSize(parentArea.Size() * (anchorMax - anchorMin) + sizeDelta);
}

UiRect& UiRect::Place(const Vec2& anchor, const Vec2& offset, const Vec2& size) {
  anchorMin = anchorMax = pivot = anchor;
  sizeDelta = size;
  SetAnchoredPosition(offset);
  return *this;
}

UiRect& UiRect::Stretch(const Insets& insets, const Vec2& from, const Vec2& to) {
  anchorMin = from;
  anchorMax = to;
  SetInsets(insets);
  return *this;
}

void UiRect::SetInsets(const Insets& insets) {
  const Vec2 low{insets.left, insets.bottom};
  sizeDelta = -low - Vec2{insets.right, insets.top};
  // Insets of 10 left and 20 right with a pivot of 0.5 give a size delta of -30 and a position of
  // -5; in a parent 100 wide that spans 10 to 80.
  SetAnchoredPosition(low + sizeDelta * pivot);
}

UiRect& UiRect::SetPivotInPlace(const Vec2& newPivot) {
  // Read before `pivot` changes. `sizeDelta` is enough here, because the anchor point itself
  // shifts by the share that belongs to the anchors' span.
  const Vec2 position = AnchoredPosition() + (newPivot - pivot) * sizeDelta;
  pivot = newPivot;
  SetAnchoredPosition(position);
  return *this;
}

Vec2 UiRect::AnchorSpan() const {
  // Anchors that lie together need no parent, which also ends the climb: a parent's area may in
  // turn depend on its own parent.
  return anchorMin == anchorMax ? Vec2{} : ParentArea().Size() * (anchorMax - anchorMin);
}

Vec2 UiRect::Size() const { return AnchorSpan() + sizeDelta; }
void UiRect::SetSize(const Vec2& size) { sizeDelta = size - AnchorSpan(); }

// The pivot is the origin: a size of 100 with a pivot of 0.25 runs from -25 to 75.
Rect UiRect::AreaOfSize(const Vec2& size) const { return {-size * pivot, size * (1.0F - pivot)}; }
Rect UiRect::Area() const { return AreaOfSize(Size()); }

Rect UiRect::ScreenArea() const {
  const Ref<Canvas> canvas = node->GetInParents<Canvas>();
  if (!canvas) return {};
  // Starts inside out, so the first corner included sets all four sides.
  Rect pixels{Vec2{unlimited}, Vec2{-unlimited}};
  for (const Vec2& corner : Area().Corners()) pixels.Include(canvas->WorldToScreen(node->TransformPoint({corner, 0})));
  return pixels;
}

void UiRect::LayoutNow() {
  Arrange(*node);
  SettleSubtree(*node, ParentArea());
}

// Sizes pass upward: a group may fit itself around children that have fitted themselves.
void UiRect::Arrange(const Node& at) {
  for (const auto& child : at.OwnedChildren()) {
    if (child->ActiveSelf()) Arrange(*child);
  }
  const Ref<UiRect> rect = at.Get<UiRect>();
  if (!rect) return;
  // Before the node's own group, and before the parent's group, which reads this size once the
  // recursion returns.
  if (const Ref<FitToText> fitter = at.Get<FitToText>()) fitter->Fit(*rect);

  const Ref<LayoutGroup> group = at.ChildCount() > 0 ? at.Get<LayoutGroup>() : nullptr;
  if (!group || !group->Enabled()) return;
  std::vector<UiRect*> items;
  for (const auto& child : at.OwnedChildren()) {
    const Ref<UiRect> item = child->ActiveSelf() ? child->Get<UiRect>() : nullptr;
    if (item && !item->ignoresLayout) items.push_back(item.Get());
  }
  group->Arrange(*rect, items);
}

void UiRect::SettleSubtree(const Node& at, const Rect& parentArea) {
  const Ref<UiRect> rect = at.Get<UiRect>();
  // Children of a node without a rectangle are placed against an empty one, as in `ParentArea`.
  const Rect area = rect ? rect->Settle(parentArea) : Rect{};
  for (const auto& child : at.OwnedChildren()) {
    if (child->ActiveSelf()) SettleSubtree(*child, area);
  }
}

}  // namespace sorvane
