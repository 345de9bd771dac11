/*
 * Tells the cells of a vertical grid whether they are in view from their row alone, so a row
 * switches as one.
 */
#include "interface/lists/LazyLoadVerticalManager.h"

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace sorvane {

void LazyLoadVerticalManager::ChangedPosition() {
  const GridLayout& grid = *scrollR->content->node->Get<GridLayout>();
  const int numOfColumns = std::max(grid.columns, 1);
  const Window window{std::max(0.0F, scrollR->content->AnchoredPosition().y), node->Get<UiRect>()->Size().y};
  const float step = grid.cellSize.y + grid.spacing.y;

  int index = 0;
  for (const Ref<UiRect>& item : ActiveItems()) {
    // With 3 columns, indexes 0 to 2 are row 0 and index 3 opens row 1.
    const int row = index++ / numOfColumns;
    SetInView(*item, window.Sees(grid.padding.top + static_cast<float>(row) * step, step));
  }
}

}  // namespace sorvane
