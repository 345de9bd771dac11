#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/text/TextStyle.h"

namespace sorvane {

class UiRect;

/// Places the active children of its node, from the top left.
class LayoutGroup : public Component {
 public:
  Insets padding;

  /// Where the children go when there is room to spare.
  Align horizontal = Align::Start;
  Align vertical = Align::Start;

  /// The node's own size follows its children, as a scroll view's content must.
  bool fitsWidth = false;
  bool fitsHeight = false;

  void Arrange(UiRect& own, const std::vector<UiRect*>& items) const;

 protected:
  /// Gives the items their sizes, and answers the room they take together.
  virtual Vec2 Measure(const std::vector<UiRect*>& items, const Vec2& room) const = 0;

  /// `block` is the room they take, placed in `inner`; both with y running down from the node's top left.
  virtual void Place(const std::vector<UiRect*>& items, const Rect& block, const Rect& inner) const = 0;
};

/// One row or one column of children that keep their own sizes.
class LineLayout : public LayoutGroup {
 public:
  float spacing = 0;

  /// The children are as high as the row, or as wide as the column.
  bool stretchesAcross = false;

 protected:
  explicit LineLayout(int axis) : axis(axis) {}
  Vec2 Measure(const std::vector<UiRect*>& items, const Vec2& room) const override;
  void Place(const std::vector<UiRect*>& items, const Rect& block, const Rect& inner) const override;

 private:
  int axis;
};

class RowLayout final : public LineLayout {
 public:
  RowLayout() : LineLayout(0) { vertical = Align::Center; }
};

class ColumnLayout final : public LineLayout {
 public:
  ColumnLayout() : LineLayout(1) { horizontal = Align::Center; }
};

/// Rows of equal cells.
class GridLayout final : public LayoutGroup {
 public:
  Vec2 cellSize{100};
  Vec2 spacing;
  int columns = 3;

 protected:
  Vec2 Measure(const std::vector<UiRect*>& items, const Vec2& room) const override;
  void Place(const std::vector<UiRect*>& items, const Rect& block, const Rect& inner) const override;
};

/// Sizes its node to the node's `Text`: the height for the present width, or both.
class FitToText final : public Component {
 public:
  bool fitsWidth = false;

  void Fit(UiRect& rect) const;
};

}  // namespace sorvane
