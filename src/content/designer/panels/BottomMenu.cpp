// The buttons along the foot of the screen, which every panel shares.

#include "content/designer/panels/Panels.h"

namespace sorvane::Kestrova {

using namespace Widgets;

void AddBottomMenu(const Workbench& bench) {
  constexpr float size = 88;
  constexpr float pitch = 100;
  const Widget menu = Group(Group(bench.canvas, "OtherPartsOfMenu"), "BottomMenu").AlongBottom(20, size);
  const auto place = [&](const Widget& widget, float column) {
    return widget.Around(Anchor::center, {column * pitch, 0}, Vec2{size});
  };
  const auto button = [&](const Ref<Node>& parent, const std::string& name, std::string_view icon, Tone tone) {
    return IconButton(parent, name, icon, tone, size);
  };
  const auto opens = [&](const Widget& widget, const std::string& panel) {
    return widget.OnClick(bench.menus, &MenuMenager::ShowMenu, panel);
  };

  button(place(Group(menu, "BackBtn"), -3), "Back", "Back", Tone::Plum)
      .OnClick(bench.menus, &MenuMenager::BackToLastMenu);
  // It clears the whole dress, so it shows a blank one rather than an arrow that promises a single step back.
  place(button(menu, "ResetDesign", "NewDesign", Tone::Sky), -2).OnClick(bench.models, &ModelMenager::ResetSelection);
  opens(place(button(menu, "CopyMaterials", "Paint", Tone::Cream), -1), "CopyMenu")
      .OnClick(bench.copier, &CopyMenager::ShowMenuForCopy, true);
  place(button(menu, "MatchSleeves", "Sleeves", Tone::Cream), 0).OnClick(bench.copier, &CopyMenager::MatchOtherSleeve);
  button(place(Group(menu, "SaveDesignHolder"), 0), "SaveDesignBtn", "Save", Tone::Mint)
      .OnClick(bench.models, &ModelMenager::OpenShopsMenu, true);
  opens(place(button(menu, "OrderBtn", "Coins", Tone::Cream), 1), "Order");
  button(place(Group(menu, "ShareDesignHolder"), 2), "ShareDesignBtn", "Share", Tone::Sky)
      .OnClick(bench.models, &ModelMenager::GetCurrentScreen);
  opens(place(button(menu, "Settings", "Gear", Tone::Sky), 3), "GameSettings");
}

}  // namespace sorvane::Kestrova
