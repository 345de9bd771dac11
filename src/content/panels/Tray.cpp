/*
 * Builds a card at the bottom of the screen and fills it with either a scrolling row or a fixed
 * grid. Tray comes first and sets its place and its slide. TrayRow or TrayGrid then adds a
 * component that fits the width to the items, and the round buttons hang on the top right corner,
 * so they follow that width.
 */
#include "content/panels/Tray.h"

#include "content/widgets/Motions.h"
#include "interface/lists/LazyLoadManager.h"

namespace sorvane::Panels {
namespace {

using namespace Widgets;

/// The card goes on below the screen, so that its spring shows no gap.
constexpr float sunk = 60;
constexpr float buttonSize = 62;

constexpr float screenMargin = 10;
constexpr float narrowest = 530;
constexpr Insets inside{11, sunk, 11, 14};

/// Keeps a tray as wide as its items, as far as the screen allows, so that it hides no more of the shop than it must.
class HugsItems final : public Component {
 public:
  explicit HugsItems(Ref<UiRect> items) : items(std::move(items)) {}

  // The screen's limit is applied last, so it wins over the narrowest width where the two
  // conflict. On a parent 800 wide, items of 700 give 722, items of 300 give 530 and items of 900
  // give 780.
  void OnLateFrame() override {
    const float widest = node->Parent()->Get<UiRect>()->Size().x - 2 * screenMargin;
    const float wanted = items->Size().x + inside.left + inside.right;
    node->Get<UiRect>()->sizeDelta.x = std::min(std::max(wanted, narrowest), widest);
  }

 private:
  Ref<UiRect> items;
};

Widget EdgeButton(const Widget& tray, std::string name, std::string_view icon, Tone tone, int placeFromRight) {
  // Place 0 is 52 from the right edge and each further place adds 70, so place 1 is at 122.
  const Vec2 at{-52 - static_cast<float>(placeFromRight) * (buttonSize + 8), 16};
  return IconButton(tray, std::move(name), icon, tone, buttonSize).Around(Anchor::topRight, at, Vec2{buttonSize});
}

}  // namespace

Widget Tray(const Ref<Node>& canvas, std::string name, std::string_view icon, std::string titleName, std::string title,
            Tone tone) {
  const Widget tray = Card(canvas, std::move(name)).At(Anchor::bottom, {0, -sunk}, {narrowest, trayHeight + sunk});
  Plate(tray, "Well", wellColor, 20).Fill({11, 20, 11, 11});
  const Widget tab = Tile(tray, "Tab", tone).Around(Anchor::topLeft, {166, 18}, {260, 56});
  CatchPointer(tab);
  Icon(tab, "Icon", icon).Around(Anchor::left, {24, 8}, Vec2{68});
  Heading(tab, std::move(titleName), std::move(title), 24, tone).Fill(trayTitleInsets).Get<Text>()->style.wraps = false;

  // Home is read after At has placed the card. The slide goes 292 down for a card that shows 222,
  // because the tab's icon rises 60 above the card's edge.
  const Vec2 home = tray.Rect().AnchoredPosition();
  tray->Add<CanvasGroup>();
  tray->Add<Animator>(Motions::Slide("Open", "", home - Vec2{0, trayHeight + 70}, home));
  return tray;
}

Widget TrayRow(const Widget& tray) {
  const ScrollList row = ScrollRow(tray, 10, 11);
  row.view.Fill(inside)->Add<LazyLoadManager>();
  tray->Add<HugsItems>(row.content.Rect());
  return row.content;
}

Widget TrayGrid(const Widget& tray, int columns, const Vec2& cell) {
  const Widget items = Group(tray, "Inside");
  // Stretched in height only, it takes its width from the cells. Were it tied to the tray's width,
  // which follows the items, each would depend on the other.
  items.Rect().Stretch({0, inside.bottom, 0, inside.top}, Anchor::bottom, Anchor::top);
  GridLayout& grid = *items->Add<GridLayout>();
  grid.columns = columns;
  grid.cellSize = cell;
  grid.spacing = {6, 4};
  grid.padding = {9, 0, 9, 0};
  grid.vertical = Align::Center;
  grid.fitsWidth = true;
  tray->Add<HugsItems>(items.Rect());
  return items;
}

Widget TrayClose(const Widget& tray) { return EdgeButton(tray, "Close", "Cross", Tone::Rose, 0); }

Widget TrayBack(const Widget& tray, int placeFromRight) {
  return EdgeButton(tray, "Back", "Back", Tone::Sky, placeFromRight);
}

}  // namespace sorvane::Panels
