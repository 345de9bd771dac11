/*
 * Builds the three trays for ordering clothes: stored orders with their slots, the stores, and the
 * clothes to order. A free slot leads to the stores, and the back button of the last tray returns
 * there. The trays are filled with item templates, whose clicks go to their own ScrollItem, and
 * the finished trays are stored in the menu manager. The list manager receives the store logos and
 * the views that belong to sorting.
 */
#include "content/panels/ListItems.h"
#include "content/panels/Panels.h"
#include "content/panels/Tray.h"
#include "content/widgets/Skins.h"
#include "core/GlobalVariables.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Xml.h"
#include "interface/lists/LazyLoadManager.h"
#include "interface/lists/ScrollItem.h"

namespace sorvane::Panels {
namespace {

using namespace Widgets;

// The strip at the foot of an item that the picture leaves free. Faces, thumbnails and captions
// all measure from it, so they change together.
constexpr float captionHeight = 50;

/// A missing or damaged catalogue gives none; its reader says what is wrong with it.
std::vector<SpritePtr> StoreLogos() {
  std::vector<SpritePtr> logos;
  try {
    // A file that cannot be loaded becomes an empty text, so it takes the same path as a damaged
    // one.
    const XmlElement catalogue = XmlElement::Parse(Resources::LoadText("XML/Stores").value_or(""));
    for (const XmlElement& store : catalogue.Child("Stores").children) {
      logos.push_back(Sprite::Load("Sprites/Stores/" + store.String("thumbName")));
    }
  } catch (const XmlError&) {
    // An error can come after some logos have been read. Dropping those too means the result is
    // either the whole list or nothing.
    logos.clear();
  }
  return logos;
}

Widget Caption(const Widget& item, std::string name, std::string text) {
  return Label(item, std::move(name), std::move(text), 19).AlongBottom(10, captionHeight - 12, 10);
}

void BuildStoredOrder(const Widget& content) {
  const Widget item = ItemTemplate(content);
  item.OnClick(item.Get<ScrollItem>(), &ScrollItem::OnScrollClick);
  ItemFace(item, "Background", Color::Hex(0xDCEFFB), captionHeight);

  const Widget holder = Group(item, "Holder");
  // The thumbnail starts above the caption strip. The count, the logo and the question mark are
  // added after it in the same holder, so they lie over the picture.
  Thumbnail(holder, item->Add<LazyLoadManager>()).Fill({8, captionHeight, 8, 7});
  Heading(Group(holder, "CountImg").At(Anchor::topLeft, {8, -9}, {50, 26}), "Count", "", 19, Tone::Sky);
  Picture(Group(holder, "Brand").At(Anchor::bottomRight, {-9, captionHeight + 2}, Vec2{38}), "Logo", nullptr);
  QuestMark(holder);

  // The delivery's bar covers this until the order has arrived.
  const Widget ready = Plate(item, "Ready", ColorsOf(Tone::Mint).face, 16).AlongBottom(13, 32, 9);
  Heading(ready, "_hangUp", "Hang up", 18, Tone::Mint).Fill({8, 1, 8, 1});
  // Comes after the "Ready" plate among the item's children, which is what lets it cover the plate
  // when shown. It starts hidden.
  const Widget time = ProgressBar(item, "Time", Tone::Sky, 34).AlongBottom(12, 34, 8).Hidden();
  Heading(time, "ParsedTime", "", 17).Fill({34, 0, 8, 0}).Get<Text>()->style.wraps = false;
  Icon(time, "Icon", "Truck").Around(Anchor::left, {17, 1}, Vec2{38});

  // Only the image is switched off, while the node stays active, so the ring is shown by enabling
  // the image and not by activating the node.
  Sliced(item, "Selection", "Ring", 28, 1, Palette::gold).Get<Image>()->SetEnabled(false);
}

void BuildFreeSlot(const Stage& stage, const Widget& content) {
  const Widget item = ItemTemplate(content, "FreeSlot");
  ItemFace(item, "Background", wellColor, captionHeight);
  Picture(item, "Hanger", IconNamed("Hanger"), Colors::white.WithAlpha(0.4F)).Around(Anchor::top, {0, -64}, Vec2{104});
  const Widget plus = Picture(item, "Plus", SpriteNamed("Widgets/RoundMint")).Around(Anchor::top, {0, -102}, Vec2{58});
  Icon(plus, "Icon", "Plus").Around(Anchor::center, {0, 2}, Vec2{34});
  Caption(item, "_newOrder", "New order");
  // Two handlers on one click: the item's own, and the one that opens the stores.
  item.OnClick(item.Get<ScrollItem>(), &ScrollItem::OnScrollClick).OnClick(stage.lists, &ScrollManger::OpenStores);
}

void BuildBuySlot(const Widget& content) {
  const Widget item = ItemTemplate(content, "BuySlot");
  ItemFace(item, "Background", Color::Hex(0xEFDDF6), captionHeight);
  Icon(item, "Box", "Box").Around(Anchor::top, {0, -56}, Vec2{86});
  const Widget price = PriceTag(item, "Price", "Gem", "Count", {80, 30}).Around(Anchor::top, {0, -119}, {80, 30});
  price.Get<Image>()->color = Colors::white;
  // Written once while the tray is built, from the shared constant, so the number shown does not
  // have to be kept in step by hand.
  price["Count"].Get<Text>()->text = std::to_string(GlobalVariables::numOfGemsToUnlockSlot);
  Caption(item, "_extraSlot", "Extra slot");
  item.OnClick(item.Get<ScrollItem>(), &ScrollItem::OnBuyNewSlotClick);
}

// Three different templates share one row: an order, a free slot and a slot for sale. The last two
// have names of their own to tell them apart.
void BuildStorageTray(const Stage& stage) {
  const Widget tray = Tray(stage.canvas, "OrderedClothesScroll", "Truck", "_orders", "Orders", Tone::Sky);
  const Widget content = TrayRow(tray);
  BuildStoredOrder(content);
  BuildFreeSlot(stage, content);
  BuildBuySlot(content);
  stage.AfterTutorial(TrayClose(tray)).OnClick(stage.menus, &MenuManager::OpenOrderedClothesScroll, false);
  stage.menus->orderedClothesScroll = tray;
}

void BuildStoreTray(const Stage& stage) {
  // The key "_stores" is also the node name by which the title is looked up just below, so change
  // both together.
  const Widget tray = Tray(stage.canvas, "OrdersCategoryScroll", "Bag", "_stores", "Stores", Tone::Sky);
  // Sorted by category, the tabs are no stores; this title takes the place of that one.
  const Ref<Text> stores = tray->Find("Tab/_stores")->Get<Text>();
  // Takes its size from the title it replaces, and the same insets, so the heading does not jump
  // when the two swap. Hidden at first, which makes the stores the initial view.
  const Widget categories = Heading(tray["Tab"], "_categories", "Categories", stores->style.size, Tone::Sky).Hidden();
  categories->Get<UiRect>()->Stretch(trayTitleInsets);
  categories.Get<Text>()->style.wraps = false;
  stage.lists->sortModeViews.push_back(tray["Tab"]);

  const Widget tab = ItemTemplate(TrayRow(tray));
  ItemFace(tab, "Background", Color::Hex(0xDCEFFB), captionHeight);
  Picture(Group(tab, "BrandBag").Around(Anchor::top, {0, -74}, Vec2{122}), "brandLogo", IconNamed("Dress"));
  Caption(tab, "Name", "");
  tab.OnClick(tab.Get<ScrollItem>(), &ScrollItem::OnCurrentOrderCategoryClick);

  stage.AfterTutorial(TrayClose(tray)).OnClick(stage.menus, &MenuManager::OpenOrdersCategoryScroll, false);
  // The tab was pushed first and the mode buttons come second; keep this order, since the list
  // carries no names to tell them apart.
  stage.lists->sortModeViews.push_back(
      stage.AfterTutorial(TabModeButtons(tray)).Around(Anchor::topRight, {-152, 18}, {112, 54}));
  stage.menus->ordersCategoryScroll = tray;
}

void BuildOrderTray(const Stage& stage) {
  const Widget tray = Tray(stage.canvas, "OrdersScroll", "Dress", "_newOrder", "New order", Tone::Sky);
  CatalogueItem(TrayRow(tray), Offer::Order);
  // Closing calls the same method as the tray of stores does, whereas the back button goes through
  // the list manager and opens the stores again.
  stage.AfterTutorial(TrayClose(tray)).OnClick(stage.menus, &MenuManager::OpenOrdersCategoryScroll, false);
  stage.AfterTutorial(TrayBack(tray, 1)).OnClick(stage.lists, &ScrollManger::OpenStores);
  stage.menus->ordersScroll = tray;
}

}  // namespace

void BuildClothesTrays(const Stage& stage) {
  stage.lists->listOfBrandTypes = StoreLogos();
  BuildStorageTray(stage);
  BuildStoreTray(stage);
  BuildOrderTray(stage);
}

}  // namespace sorvane::Panels
