/*
 * Assembles the inactive buttons that fill the shop's lists, layer by layer. `CatalogueItem`
 * starts from `ItemTemplate`, then adds two alternative faces, the thumbnail, the terms, the lock
 * and the quest mark; that order matters because later siblings are drawn over earlier ones. Parts
 * that belong to one state of an entry start hidden under fixed node names. The loader component
 * on the item ties the pieces together: it holds the thumbnail and the wells of both faces.
 */
#include "content/panels/ListItems.h"

#include "content/widgets/Motions.h"
#include "content/widgets/Skins.h"
#include "interface/lists/LazyLoadManager.h"
#include "interface/lists/LazyLoadVerticalManager.h"
#include "interface/lists/ScrollItem.h"

namespace sorvane::Panels {
namespace {

using namespace Widgets;

/// Heights above the item's bottom edge.
constexpr float priceLine = 13;
// The price tag is 29 high and starts at 13, so it ends at 42, just below this row; the row's 22
// units end at 67, just below the picture.
constexpr float detailLine = 45;
constexpr float pictureBottom = 70;

constexpr Color lockedColor = Color::Hex(0xDBD2DC);

// Orders and designs share the second tint; only elements differ.
Color WellOf(Offer offer) { return Color::Hex(offer == Offer::Element ? 0xDDF3EA : 0xE2E8FB); }

/// A small icon with a short text beside it.
void Detail(const Widget& tab, std::string_view icon, std::string textName) {
  // The icon takes the left 22 units, and the text starts at 23 on a single line that doesn't
  // wrap.
  Icon(tab, "Icon", icon).At(Anchor::left, {}, Vec2{22});
  const Ref<Text> text = Label(tab, std::move(textName), "", 15).Fill({23, 0, 4, 0}).Get<Text>();
  text->style.wraps = false;
  text->style.horizontal = Align::Start;
}

// All the terms hang under one group, while the strips for "UnderWay" and "Owned" are siblings
// built after it, so that they cover the price when they are shown.
void BuildTerms(const Widget& item, Offer offer) {
  const Widget terms = Group(item, "Content_Price_Level");
  const Widget price =
      PriceTag(terms, "Coin", "Coin", "Price", {128, 29}).At(Anchor::bottom, {0, priceLine}, {128, 29});
  price.Get<Image>()->color = Color::Hex(0xFFE7AE);
  Detail(Group(terms, "ExpTab").At(Anchor::bottomLeft, {10, detailLine}, {56, 22}), "Star", "Experience");

  const bool design = offer == Offer::Design;
  // On an item 156 wide, `ExpTab` covers 10 to 66, and the narrow time tab starts right there: 156
  // - 6 - 84 = 66. A design's wide one covers 14 to 142, centred, and takes the place of `ExpTab`
  // too.
  const Widget time =
      Group(terms, "TimeTab").At(Anchor::bottomRight, {design ? -14 : -6, detailLine}, {design ? 128 : 84, 22});
  if (design) Plate(time, "Trough", wellColor, 11);
  // Added before the icon and the text, so that the bar grows behind them.
  const Ref<Image> bar = Sliced(time, "TimeTab", "Bar", 16, 22.0F / 32, Palette::mint).Get<Image>();
  bar->fill = Image::Fill::Horizontal;
  bar->fillAmount = 0;
  Detail(time, "Clock", "Time");
  // `Detail` has just aligned this text to the start, so the change must come after that call.
  if (design) time["Time"].Get<Text>()->style.horizontal = Align::Center;

  // It reaches from 12 to 43 and so hides the price tag, 13 to 42, with one unit to spare on
  // either side.
  const Widget underWay =
      Plate(item, "UnderWay", ColorsOf(Tone::Plum).face, 15).AlongBottom(priceLine - 1, 31, 8).Hidden();
  Heading(underWay, "_designing", "Designing…", 17).Fill({8, 1, 8, 1}).Get<Text>()->style.wraps = false;
  // Both variants carry the name "Owned": a button-like "Try" tile for a design, a plain done icon
  // for the rest.
  if (design) {
    const Widget owned = Tile(item, "Owned", Tone::Mint).AlongBottom(priceLine + 2, 48, 10).Hidden();
    Heading(owned, "_taskTry", "Try", 20, Tone::Mint).Fill({8, 9, 8, 3}).Get<Text>()->style.wraps = false;
  } else {
    Icon(item, "Owned", "Done").At(Anchor::bottom, {0, 18}, Vec2{44}).Hidden();
  }
}

// One hidden group holds the whole lock, so a single switch shows it. The translucent veil dims
// the picture from 70 upwards, and the cover, from 11 to 68, hides the terms beneath it.
void BuildLock(const Widget& item) {
  const Widget lock = Group(item, "Lv").Hidden();
  Plate(lock, "Veil", lockedColor.WithAlpha(0.55F), 13).Fill({7, pictureBottom, 7, 7});
  Plate(lock, "Cover", Color::Hex(0xF1E9F2), 13).AlongBottom(11, pictureBottom - 13, 7);
  Icon(lock, "Lock", "Lock").Around(Anchor::bottom, {-28, 40}, Vec2{46});
  Picture(lock, "Badge", SpriteNamed("Widgets/LevelBadge")).Around(Anchor::bottom, {26, 39}, Vec2{56});
  Heading(lock, "level", "", 19, Tone::Sky).Around(Anchor::bottom, {26, 39}, Vec2{34}).Get<Text>()->style.wraps = false;
}

}  // namespace

// The click is left unbound, and the size is only a default: the quest list calls `Sized` again
// with its own.
Widget ItemTemplate(const Ref<Node>& content, std::string name) {
  const Widget item = Pressable(Group(content, std::move(name))).Sized(itemSize).Hidden();
  item->Add<ScrollItem>();
  return item;
}

Widget ItemFace(const Widget& item, std::string name, const Color& well, float wellBottom) {
  const Widget face = Tile(item, std::move(name));
  Plate(face, "Well", well, 13).Fill({7, wellBottom, 7, 7});
  return face;
}

// The picture has no sprite and no place yet; the caller has to position the returned widget.
Widget Thumbnail(const Widget& item, const Ref<LazyLoader>& loader) {
  const Widget picture = Picture(item, "Thumb", nullptr);
  picture->Add<Animator>(Motions::Pop("Show"));
  loader->imageObj = picture;
  return picture;
}

Widget QuestMark(const Ref<Node>& item) {
  const Widget mark = Icon(item, "QuestIndicator", "Quest").Around(Anchor::topRight, {-20, -20}, Vec2{42}).Hidden();
  mark->Add<Animator>(Motions::Pulse(1.16F, 0.9F));
  return mark;
}

// Both buttons report to the one `ScrollItem` on the row and differ only in the flag that they
// pass.
Widget TabModeButtons(const Ref<Node>& parent) {
  const Widget row = Row(parent, "TabMode", 4);
  const Ref<ScrollItem> item = row->Add<ScrollItem>();
  for (const bool byCategory : {false, true}) {
    const Widget button =
        IconButton(row, byCategory ? "ByCategory" : "ByStore", byCategory ? "Dress" : "Bag", Tone::Cream, 54)
            .OnClick(item, &ScrollItem::OnSortOderByCatClick, byCategory);
    // The chosen one turns gold under its icon, as the chosen store's tab does.
    const Widget selection = Picture(button, "Selection", SpriteNamed("Widgets/RoundGold")).Fill({});
    // Moved to the front of the children, and so drawn behind the icon, which was created earlier.
    selection->SetSiblingIndex(0);
    // The store button starts as the chosen one, matching the `false` that it sends.
    selection->SetActive(!byCategory);
  }
  return row;
}

Widget CatalogueItem(const Ref<Node>& content, Offer offer) {
  const Widget item = ItemTemplate(content);
  // The two loaders are different types, so each is converted to the common base for the
  // conditional to have one type.
  const Ref<LazyLoader> loader = offer == Offer::Design ? Ref<LazyLoader>(item->Add<LazyLoadVerticalManager>())
                                                        : Ref<LazyLoader>(item->Add<LazyLoadManager>());
  // The wells of both faces are registered, so the loader has the right one whether the item is
  // locked or not.
  for (const Widget& face : {ItemFace(item, "Background", WellOf(offer), pictureBottom),
                             ItemFace(item, "Background_Lock", lockedColor, pictureBottom).Hidden()}) {
    loader->listOfImagesForDisable.push_back(face["Well"].Get<Image>());
  }
  Thumbnail(item, loader).Fill({8, pictureBottom, 8, 7});
  BuildTerms(item, offer);
  if (offer == Offer::Order) Heading(item, "Count", "", 19, Tone::Rose).At(Anchor::topLeft, {8, -9}, {50, 26});
  BuildLock(item);
  QuestMark(item);
  return item.OnClick(item.Get<ScrollItem>(), &ScrollItem::OnScrollClick);
}

}  // namespace sorvane::Panels
