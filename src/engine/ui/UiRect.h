#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace sorvane {

/// Points of a rectangle, for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 bottomLeft{0, 0};
inline constexpr Vec2 bottom{0.5F, 0};
inline constexpr Vec2 bottomRight{1, 0};
inline constexpr Vec2 left{0, 0.5F};
inline constexpr Vec2 center{0.5F, 0.5F};
inline constexpr Vec2 right{1, 0.5F};
inline constexpr Vec2 topLeft{0, 1};
inline constexpr Vec2 top{0.5F, 1};
inline constexpr Vec2 topRight{1, 1};
}  // namespace Anchor

/// Places an interface node in its parent's rectangle; y is up. The node's origin is the pivot, and its local x and y
/// follow from these fields at each layout. Moving the node directly works too: the anchored position then follows.
class UiRect final : public Component {
 public:
  /// Two corners as shares of the parent's rectangle.
  Vec2 anchorMin = Anchor::center;
  Vec2 anchorMax = Anchor::center;
  Vec2 pivot = Anchor::center;

  /// The size beyond the span of the anchors: the size itself when they lie together.
  Vec2 sizeDelta{100};

  /// The parent's layout group leaves it alone.
  bool ignoresLayout = false;

  /// A new child with a rectangle.
  static Ref<UiRect> AddChild(const Ref<Node>& parent, std::string name);

  /// From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(const Vec2& position);

  /// A fixed size whose own point `anchor` lies `offset` away from the parent's.
  UiRect& Place(const Vec2& anchor, const Vec2& offset, const Vec2& size);
  /// Fills the parent, or the part of it between two anchors, less the insets.
  UiRect& Stretch(const Insets& insets = {}, const Vec2& from = Anchor::bottomLeft, const Vec2& to = Anchor::topRight);
  /// Keeps the anchors and fills their span, less the insets.
  void SetInsets(const Insets& insets);
  /// Moves the pivot and leaves the rectangle where it is.
  UiRect& SetPivotInPlace(const Vec2& newPivot);

  Vec2 Size() const;
  void SetSize(const Vec2& size);

  /// In the node's own space.
  Rect Area() const;

  /// The upright rectangle around it on the screen, as of the last layout.
  Rect ScreenArea() const;

  /// Lays out this rectangle and everything active below it now; otherwise that happens before each frame is drawn.
  void LayoutNow();

 private:
  static void Arrange(const Node& at);
  static void SettleSubtree(const Node& at, const Rect& parentArea);

  Vec2 AnchorSpan() const;
  Rect AreaOfSize(const Vec2& size) const;
  Rect ParentArea() const;
  Vec2 AnchorPoint(const Rect& parentArea) const;
  Rect Settle(const Rect& parentArea);
  bool MovedDirectly() const;

  Vec2 anchoredPosition;
  Vec2 settledPosition;  ///< The node's local position as it was last written.
};

}  // namespace sorvane
