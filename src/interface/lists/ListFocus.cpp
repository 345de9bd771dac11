/*
 * Scrolls a list until the item of a given record stands near its start. A routine waits for the
 * end of the frame, looks the item up by id, stops the list and sets the content's position from
 * sizes, spacing and padding. Without a match the list stays where it is.
 */
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "interface/lists/ScrollItem.h"
#include "interface/lists/ScrollManger.h"

namespace sorvane {
namespace {

struct Match {
  int index = 0;  ///< Among the active items.
  Vec2 size;
};

// Runs to the end, so the last of several matches wins. Inactive items do not count towards the
// index.
std::optional<Match> LastShowing(const ScrollView& view, int xmlId) {
  std::optional<Match> match;
  int index = 0;
  for (const auto& child : view.content->node->OwnedChildren()) {
    if (!child->ActiveSelf()) continue;
    const Ref<ScrollItem> item = child->Get<ScrollItem>();
    if (item && item->Shows(xmlId)) match = Match{index, child->Get<UiRect>()->Size()};
    ++index;
  }
  return match;
}

Routine FocusInRow(int xmlId, Ref<ScrollView> view) {
  co_await EndOfFrame{};
  const std::optional<Match> match = LastShowing(*view, xmlId);
  if (!match) co_return;

  const RowLayout& row = *view->content->node->Get<RowLayout>();
  const float before = (match->size.x + row.spacing) * static_cast<float>(match->index);
  view->StopMoving();
  // With a width of 100, spacing 10 and padding 20, index 3 gives -330 - 20 + 5 = -345.
  view->content->SetAnchoredPosition({-before - row.padding.left + row.spacing / 2, 0});
}

Routine FocusInGrid(int xmlId, Ref<ScrollView> view) {
  co_await EndOfFrame{};
  const std::optional<Match> match = LastShowing(*view, xmlId);
  if (!match) co_return;

  const GridLayout& grid = *view->content->node->Get<GridLayout>();
  // In 3 columns, index 7 is in row 2. No columns would divide by zero.
  const int row = grid.columns == 0 ? 0 : match->index / grid.columns;
  const float above = (match->size.y + grid.spacing.y) * static_cast<float>(row);
  view->StopMoving();
  view->content->SetAnchoredPosition({0, above - grid.padding.top + grid.spacing.y / 2});
  Log::Info("NAME OF SCROLL " + FormatFloat(view->content->AnchoredPosition().y));
}

}  // namespace

void ScrollManger::FocusScrollToElement(int indexForFocus, const Ref<ScrollView>& scroll) {
  StartRoutine(FocusInRow(indexForFocus, scroll));
}

void ScrollManger::FocusScrollToElementVertical(int indexForFocus, const Ref<ScrollView>& scroll) {
  StartRoutine(FocusInGrid(indexForFocus, scroll));
}

// Keeps the id and raises the flag; nothing scrolls here.
void ScrollManger::FocusScrollElementChangeClothes(int id) {
  scrollId = id;
  focus = true;
}

}  // namespace sorvane
