// The list of saved designs: building it, and opening and deleting its entries.

#include "core/Lists.h"
#include "designer/DesignerScene.h"
#include "designer/interface/MenuMenager.h"
#include "designer/interface/carousel/ScrollMenager.h"
#include "designer/interface/saved/LazyLoadMenuLoad.h"
#include "designer/interface/saved/SavedDesignRow.h"
#include "designer/model/DesignerGlobals.h"
#include "designer/model/DesignerParser.h"
#include "designer/model/export/ModelMenager.h"
#include "designer/model/export/Orders.h"
#include "designer/model/files/DesignFiles.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Text.h"

namespace sorvane::Kestrova {
namespace {

using GlobalVariables::listSaveItem;

/// Until the panel has opened and laid its rows out.
constexpr float firstPassSeconds = 0.5F;

Ref<Node> ListView() { return OnCanvas("Load/Panel/Holder/ScrollRect"); }
// RemoveSavedDesign finds a row by this name, and LazyLoadMenuLoad reads the picture's id back out
// of it.
std::string RowName(int id) { return fmt::format("Button_{}", id); }

}  // namespace

void ScrollMenager::RefreshLoad() {
  const Ref<Node> content = ListView()->Find("Content");
  const Ref<Node> model = content->Find("LoadButtonEmpty");
  // The model row has to survive, since the new rows are cloned from it. The old ones go at once,
  // before clones with the same names appear.
  for (const Ref<Node>& row : content->Children()) {
    if (row != model) row->DestroyNow();
  }
  for (const SaveItem& item : listSaveItem) {
    const Ref<Node> row = model->Clone(content);
    row->name = RowName(item.indexName);
    row->SetActive(true);
    row->Get<SavedDesignRow>()->SetSaveItem(item);
  }
  OnCanvas("Load/Panel/Empty")->SetActive(listSaveItem.empty());
  StartRoutine(RefreshLoadScroll(ListView()));
}

Routine ScrollMenager::RefreshLoadScroll(Ref<Node> root) {
  // ChangedPosition works from the sizes of the content and the view, so it has to wait for the
  // layout.
  co_await Seconds{firstPassSeconds};
  root->Get<LazyLoadMenuLoad>()->ChangedPosition();
}

// An everyday outfit keeps its files and its order, and only leaves the list.
void ScrollMenager::RemoveSavedDesign(SaveItem saveItem) {
  // The item is a copy, so it does not depend on the row that is destroyed below.
  const int id = saveItem.indexName;
  std::erase_if(listSaveItem, [id](const SaveItem& item) { return item.indexName == id; });
  if (const Ref<Node> row = ListView()->Find("Content/" + RowName(id))) row->Destroy();
  OnCanvas("Load/Panel/Empty")->SetActive(listSaveItem.empty());

  // A negative id marks an everyday outfit, whose removal is recorded as a mark in the settings.
  // Other designs lose their design file, picture and order.
  if (id < 0) {
    Settings::SetString(DesignFiles::DeletedKey(id), DesignFiles::deletedMark);
  } else {
    Orders::RemoveFile(DesignFiles::Design(id), "Ne postoji putanja do xml gde se cuvaju podaci o dizajnu:  ");
    Orders::RemoveFile(DesignFiles::Picture(id));
    Orders::Delete(id);
  }
  // Both writes are attempted before the result is judged, so a list that cannot be written does
  // not keep the orders from being saved, and two failures give one message.
  const bool listed = Parser::UpadateSavedItems();
  if (!Parser::SaveClothOrders() || !listed) Manager<MenuMenager>()->ShowMessageOnPopup(Message::notSaved);
}

void SavedDesignRow::SetSaveItem(const SaveItem& item) {
  saveItem = item;
  Log::Info(fmt::format("saveItem.indexName {}", item.indexName));
  const ClothesOrderPtr order = Orders::Find(item.indexName);
  const StorePtr store = order ? Orders::StoreOf(*order) : nullptr;

  const Ref<Image> logo = node->Child(0)->Find("StoreLogo")->Child(0)->Get<Image>();
  // Without an order or a store the condition matches no logo. The image then has no sprite, and
  // the zero alpha below keeps it from showing as a white box.
  logo->sprite = LastWhere(Carousel()->listOfStoreLogo,
                           [&](const SpritePtr& each) { return store && each->name == store->nameOfthumb; });
  logo->color = Colors::white.WithAlpha(logo->sprite ? 1 : 0);
}

void SavedDesignRow::OnLoadClick() const {
  const Ref<MenuMenager> menus = Manager<MenuMenager>();
  // A failed load leaves the edited design as it was, so the return comes before currentSaveItem
  // and fromLoad are changed to describe the new one.
  if (!Parser::GetCurrentDesign(saveItem)) {
    menus->ShowMessageOnPopup(Message::notLoaded);
    return;
  }
  Carousel()->currentSaveItem = saveItem;
  Carousel()->fromLoad = true;
  Manager<ModelMenager>()->SetUpPanel(saveItem);
  menus->ShowMenu("SelectModels");
}

void SavedDesignRow::RemoveSavedDesign() const { Carousel()->RemoveSavedDesign(saveItem); }

}  // namespace sorvane::Kestrova
