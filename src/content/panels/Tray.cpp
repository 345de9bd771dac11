#include "content/panels/Tray.h"

#include "content/widgets/Motions.h"
#include "interface/lists/LazyLoadManager.h"

namespace sorvane::Panels {
namespace {

using namespace Widgets;

/// The card goes on below the screen, so that its spring shows no gap.
constexpr float sunk = 60;
constexpr float buttonSize = 62;

Widget EdgeButton(const Widget& tray, std::string name, std::string_view icon, Tone tone, int placeFromRight) {
  const Vec2 at{-52 - static_cast<float>(placeFromRight) * (buttonSize + 8), 16};
  return IconButton(tray, std::move(name), icon, tone, buttonSize).Around(Anchor::topRight, at, Vec2{buttonSize});
}

}  // namespace

Widget Tray(const Ref<Node>& canvas, std::string name, std::string_view icon, std::string titleName, std::string title,
            Tone tone) {
  const Widget tray = Card(canvas, std::move(name)).AlongBottom(-sunk, trayHeight + sunk, 10);
  const Widget tab = Tile(tray, "Tab", tone).Around(Anchor::topLeft, {166, 18}, {260, 56});
  CatchPointer(tab);
  Icon(tab, "Icon", icon).Around(Anchor::left, {24, 8}, Vec2{68});
  Heading(tab, std::move(titleName), std::move(title), 24, tone).Fill({62, 10, 14, 4}).Get<Text>()->style.wraps = false;

  const Vec2 home = tray.Rect().AnchoredPosition();
  tray->Add<CanvasGroup>();
  tray->Add<Animator>(Motions::Slide("Open", "", home - Vec2{0, trayHeight + 70}, home));
  Group(tray, "Inside").Fill({6, sunk, 6, 14});
  return tray;
}

Widget TrayRow(const Widget& tray) {
  const ScrollList row = ScrollRow(tray, 10, 16);
  row.view.Fill({6, sunk, 6, 14})->Add<LazyLoadManager>();
  return row.content;
}

Widget TrayClose(const Widget& tray) { return EdgeButton(tray, "Close", "Cross", Tone::Rose, 0); }

Widget TrayBack(const Widget& tray, int placeFromRight) {
  return EdgeButton(tray, "Back", "Back", Tone::Sky, placeFromRight);
}

}  // namespace sorvane::Panels
