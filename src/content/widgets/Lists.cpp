/*
 * Builds scrolling lists and centred lines of widgets. Scrolling lays down the shared skeleton, a
 * view that catches the pointer, a masked holder and a content node, and the builder for each kind
 * of list then adds the layout that sizes the content. Upright lists get their thumb at once, rows
 * only through AddScrollBar. From then on the view's onScrolled event drives the thumb.
 */
#include "content/widgets/ScrollThumb.h"
#include "content/widgets/Skins.h"

namespace sorvane::Widgets {
namespace {

/// Inside an upright list on its right, inside a row along its bottom.
void AddThumb(const Ref<ScrollView>& view) {
  const Widget track = Group(view->node, "ScrollBar").Hidden();
  if (view->horizontal) {
    track.Rect().Stretch({14, 1, 14, -9}, Anchor::bottomLeft, Anchor::bottomRight);
  } else {
    track.Rect().Stretch({-16, 14, 0, 14}, Anchor::bottomRight, Anchor::topRight);
  }
  CatchPointer(track);

  const Ref<ScrollThumb> bar = track->Add<ScrollThumb>();
  bar->view = view;
  bar->horizontal = view->horizontal;
  // Insets go only across the track, leaving a bar 6 or 8 units thick, because Show moves the
  // thumb by its anchors along the other axis.
  const Insets across = view->horizontal ? Insets{0, 1, 0, 1} : Insets{4, 0, 4, 0};
  bar->thumb = Plate(track, "Bar", Palette::rose.WithAlpha(0.7F), 4).Fill(across).Rect();
  view->onScrolled.Add(bar, &ScrollThumb::Show);
}

ScrollList Scrolling(const Ref<Node>& parent, bool horizontal) {
  ScrollList list;
  list.view = Group(parent, "ScrollRect");
  CatchPointer(list.view);
  const Widget holder = Group(list.view, "Holder");
  holder->Add<RectMask>();

  list.content = Group(holder, "Content");
  UiRect& rect = list.content.Rect();
  // The content is pinned to the edge where the list starts, full size across and zero along,
  // until its layout fits it to the items.
  rect.anchorMin = horizontal ? Anchor::bottomLeft : Anchor::topLeft;
  rect.anchorMax = horizontal ? Anchor::topLeft : Anchor::topRight;
  rect.pivot = horizontal ? Anchor::left : Anchor::top;
  rect.sizeDelta = {};
  rect.SetAnchoredPosition({});

  const Ref<ScrollView> view = list.view->Add<ScrollView>();
  view->content = rect;
  view->horizontal = horizontal;
  view->vertical = !horizontal;
  // AddThumb reads view->horizontal, so that must be set first. The thumb hangs on the view,
  // outside the mask and the moving content.
  if (!horizontal) AddThumb(view);
  return list;
}

template <class Line>
Widget CentredLine(const Ref<Node>& parent, std::string name, float spacing) {
  const Widget line = Group(parent, std::move(name));
  const Ref<Line> layout = line->Add<Line>();
  layout->spacing = spacing;
  layout->horizontal = layout->vertical = Align::Center;
  return line;
}

}  // namespace

ScrollList ScrollRow(const Ref<Node>& parent, float spacing, float margin) {
  const ScrollList list = Scrolling(parent, true);
  const Ref<RowLayout> layout = list.content->Add<RowLayout>();
  layout->spacing = spacing;
  layout->padding = {margin, 0, margin, 0};
  layout->fitsWidth = true;
  return list;
}

void AddScrollBar(const ScrollList& row) { AddThumb(row.view.Get<ScrollView>()); }

ScrollList ScrollColumn(const Ref<Node>& parent, float spacing, float margin) {
  const ScrollList list = Scrolling(parent, false);
  const Ref<ColumnLayout> layout = list.content->Add<ColumnLayout>();
  layout->spacing = spacing;
  layout->padding = Insets::All(margin);
  layout->fitsHeight = true;
  return list;
}

ScrollList ScrollGrid(const Ref<Node>& parent, int columns, const Vec2& cell, float spacing, float margin) {
  const ScrollList list = Scrolling(parent, false);
  const Ref<GridLayout> layout = list.content->Add<GridLayout>();
  // Only the height is fitted, so the columns must suit the parent's width: four cells of 100 with
  // the default spacing and margin take 400 + 3 * 12 + 2 * 12 = 460 units.
  layout->columns = columns;
  layout->cellSize = cell;
  layout->spacing = Vec2{spacing};
  layout->padding = Insets::All(margin);
  layout->fitsHeight = true;
  return list;
}

Widget Row(const Ref<Node>& parent, std::string name, float spacing) {
  return CentredLine<RowLayout>(parent, std::move(name), spacing);
}

Widget Column(const Ref<Node>& parent, std::string name, float spacing) {
  return CentredLine<ColumnLayout>(parent, std::move(name), spacing);
}

}  // namespace sorvane::Widgets
