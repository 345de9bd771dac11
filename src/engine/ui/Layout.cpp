/*
 * Sets items in a line or a grid within a padded rectangle, and sizes a rectangle to its text.
 * `Arrange` leads: `Measure` gives the items their sizes and returns the room they need, the group
 * then fits itself to that if asked, and `Place` puts the items into the aligned block. `Place`
 * reads the sizes that `Measure` set, so the order matters. Positions run down from the top until
 * `PutAt` turns them round.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace sorvane {
namespace {

/// `corner` is the item's top left, with y running down from its parent's.
void PutAt(UiRect& item, const Vec2& corner) {
  // Read before the anchors move, so that the item keeps its present size.
  const Vec2 size = item.Size();
  item.anchorMin = item.anchorMax = Anchor::topLeft;
  item.sizeDelta = size;
  // The position is that of the pivot: a 40x20 item with its pivot in the middle and its corner at
  // (10, 30) goes to (30, -40).
  item.SetAnchoredPosition({corner.x + size.x * item.pivot.x, -corner.y - size.y * (1 - item.pivot.y)});
}

}  // namespace

void LayoutGroup::Arrange(UiRect& own, const std::vector<UiRect*>& items) const {
  const Vec2 start{padding.left, padding.top};
  const Vec2 margins = start + Vec2{padding.right, padding.bottom};
  Vec2 room = own.Size() - margins;
  const Vec2 needed = Measure(items, room);
  if (fitsWidth || fitsHeight) {
    room = {fitsWidth ? needed.x : room.x, fitsHeight ? needed.y : room.y};
    own.SetSize(room + margins);
  }
  // With a room of 200 and 120 needed, centring moves the block by 40. Where too much is needed
  // the spare room is negative, and centred items stick out equally on both sides.
  const Vec2 corner = start + (room - needed) * Vec2{ShareOf(horizontal), ShareOf(vertical)};
  Place(items, {corner, corner + needed}, {start, start + room});
}

Vec2 LineLayout::Measure(const std::vector<UiRect*>& items, const Vec2& room) const {
  const int across = 1 - axis;
  Vec2 needed;
  for (UiRect* item : items) {
    Vec2 size = item->Size();
    if (stretchesAcross) size[across] = room[across];
    item->SetSize(size);
    // Spacing lies only between items: three of 10 with a spacing of 5 need 40.
    needed[axis] += size[axis] + (item == items.front() ? 0 : spacing);
    needed[across] = std::max(needed[across], size[across]);
  }
  return needed;
}

void LineLayout::Place(const std::vector<UiRect*>& items, const Rect& block, const Rect& inner) const {
  const int across = 1 - axis;
  const float share = ShareOf(across == 0 ? horizontal : vertical);
  Vec2 corner = block.min;
  for (UiRect* item : items) {
    // Each item is aligned by its own size within the inner area, not within the block.
    corner[across] = inner.min[across] + (inner.Size()[across] - item->Size()[across]) * share;
    PutAt(*item, corner);
    corner[axis] += item->Size()[axis] + spacing;
  }
}

Vec2 GridLayout::Measure(const std::vector<UiRect*>& items, const Vec2& /*room*/) const {
  for (UiRect* item : items) item->SetSize(cellSize);
  const int perRow = std::max(columns, 1);
  const int count = static_cast<int>(items.size());
  // The rows are rounded up: 7 items in 3 columns make (7 + 2) / 3 = 3 rows.
  const Vec2 cells{std::min(perRow, count), (count + perRow - 1) / perRow};
  // Each cell brings a spacing, and the last one is taken off again. Without items that would
  // leave a negative size, hence the lower bound.
  return glm::max(cells * (cellSize + spacing) - spacing, Vec2{});
}

void GridLayout::Place(const std::vector<UiRect*>& items, const Rect& block, const Rect& /*inner*/) const {
  const std::size_t perRow = std::max(columns, 1);
  for (std::size_t index = 0; index < items.size(); ++index) {
    // Fills row by row: with 3 columns, index 4 lands in column 1 of row 1.
    PutAt(*items[index], block.min + Vec2{index % perRow, index / perRow} * (cellSize + spacing));
  }
}

void FitToText::Fit(UiRect& rect) const {
  const Ref<Text> text = node->Get<Text>();
  if (!text) return;
  // When the width is fixed, the height is measured at that width.
  rect.SetSize(fitsWidth ? text->PreferredSize() : Vec2{rect.Size().x, text->PreferredSize(rect.Size().x).y});
}

}  // namespace sorvane
