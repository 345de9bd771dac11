// The pictures of what a new level unlocks.

#include <fmt/format.h>

#include "core/GlobalVariables.h"
#include "core/SC.h"
#include "interface/ShopState.h"
#include "interface/lists/LazyLoader.h"
#include "interface/lists/ListNodes.h"
#include "interface/lists/ScrollManger.h"
#include "interface/lists/Thumbnails.h"
#include "interface/menus/MenuManager.h"
#include "world/elements/ElementObject.h"

namespace sorvane {

// Makes two passes, clothes of all stores first and house elements second. The level has to match
// exactly: at level 5, an item for level 4 is left out. An item added by either pass sets
// `anyNews`, which chooses between the two panels at the end.
void ScrollManger::RefreshLevelUpScroll() {
  const Ref<Node>& panel = SC::menuManager->levelUpScroll;
  // The template has to be inactive, because Clear destroys the active items here.
  const Ref<Node> original = ListNodes::Clear(ListNodes::ContentOf(panel))->Find("BtnForInstantiate");
  const int level = ShopState::PlayerLevel();
  bool anyNews = false;
  const auto add = [&](std::string picture) {
    const Ref<Node> item = ListNodes::Append(original);
    // Sets the path only; the picture is loaded once the item is told that it is in view.
    item->Get<LazyLoader>()->SetPathForImage(std::move(picture));
    anyNews = true;
    return item;
  };

  for (const StorePtr& store : GlobalVariables::listOfStores) {
    for (const ClothesOrderPtr& order : GlobalVariables::dicOfClothOredersByStores.Get(store->nameOfStore)) {
      if (order->level == level) add(Thumbnails::Of(*order));
    }
  }
  for (const auto& [category, elements] : GlobalVariables::dicOfListOfHouseElements) {
    for (const ElementPtr& element : elements) {
      if (element->unlockAfterLvl != level) continue;
      add(Thumbnails::Of(*element))->name = fmt::format("{}_{}", element->refToModel->name, element->XML_ID);
    }
  }

  ListNodes::Rewind(panel);
  ListNodes::Show(panel, "News", anyNews);
  ListNodes::Show(panel, "NoNews", !anyNews);
  ListNodes::Write(panel, "NoNews/Badge/level", std::to_string(level));
}

}  // namespace sorvane
