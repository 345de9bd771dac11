/*
 * Walks the active items of a horizontal list from the left and adds up their widths, which may
 * differ, to tell each one whether it is in view.
 */
#include "interface/lists/LazyLoadManager.h"

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace sorvane {

void LazyLoadManager::ChangedPosition() {
  const std::vector<Ref<UiRect>> items = ActiveItems();
  if (items.empty()) return;

  const Ref<LineLayout> row = scrollR->content->node->Get<LineLayout>();
  const float spacing = row ? row->spacing : 0;
  // Scrolling on makes x negative: -300 means a start of 300.
  const Window window{std::max(0.0F, -scrollR->content->AnchoredPosition().x), node->Get<UiRect>()->Size().x};
  const float step = items.front()->Size().x + spacing;

  float itemStart = row ? row->padding.left : 0;
  for (const Ref<UiRect>& item : items) {
    SetInView(*item, window.Sees(itemStart, step));
    itemStart += item->Size().x + spacing;
  }
}

}  // namespace sorvane
