// The panels for the selected accessory.

#include "content/designer/panels/Panels.h"
#include "designer/model/DesignerGlobals.h"
#include "designer/model/Keys.h"
#include "designer/model/accessories/OperationHandle.h"

namespace sorvane::Kestrova {
namespace {

using namespace Widgets;

constexpr float buttonSize = 92;
constexpr float smallestScale = 1;

Widget Tool(const Ref<Node>& row, const std::string& name, std::string_view icon, Tone tone = Tone::Sky) {
  return IconButton(row, name, icon, tone, buttonSize);
}

/// The button that picks "Rotate" or "Scale", and its slider.
Ref<Slider> AddMode(const Workbench& bench, const Widget& tools, const std::string& mode, std::string_view icon) {
  // The mode's name serves four times: in the names of the button and the bar, as the type of
  // operation that a click selects, and as the argument of the bar's handle. Renaming a mode
  // therefore changes behaviour as well as node names.
  const Widget button = Pressable(Group(tools, mode + "Accessories").Sized(Vec2{buttonSize}));
  Picture(button, "Deselected", SpriteNamed("Widgets/RoundSky")).Fill();
  Picture(button, "Selected", SpriteNamed("Widgets/RoundGold")).Fill();
  Icon(button, "Icon", icon).Around(Anchor::center, {0, 4}, Vec2{buttonSize * 0.62F});
  button.OnClick(bench.accessories, &AccessoriesMenager::SetTypeOfOperation, mode);

  // Though a child of the tool row, the bar is marked Floating and has its own anchor, 56 below
  // the row's bottom edge.
  const Widget bar =
      SliderBar(tools, "Measure" + mode, {560, 60}).Around(Anchor::bottom, {0, -56}, {560, 60}).Floating();
  bar->Add<OperationHandle>(mode);
  return bar.Get<Slider>();
}

void AddTools(const Workbench& bench, const Widget& controls) {
  // Returns the button, so that a caller can chain further listeners after the one that opens the
  // panel.
  const auto show = [&](const Widget& button, const std::string& panel) {
    return button.OnClick(bench.menus, &MenuMenager::ShowMenu, panel);
  };
  const Widget tools = Row(controls, "EditAccessories", 8).AlongTop(24, buttonSize);
  // The carousel is refreshed for the kind of choice that the panel offers: patterns here, the red
  // colour for "ChangeColor", and accessories for "ChangeShape" and "Add".
  show(Tool(tools, "EditMaterial", "Palette", Tone::Cream), "EditMaterialAccessories")
      .OnClick(bench.carousel, &ScrollMenager::RefreshScroll, Keys::pattern)
      .OnClick(ScrollMenager::RefreshPictursOnThumbs);
  show(Tool(tools, "ChangeColor", "Palette", Tone::Cream), "ChangeColorOfAccessories")
      .OnClick(bench.carousel, &ScrollMenager::RefreshScroll, Keys::redColor);
  show(Tool(tools, "ChangeShape", "Swap"), "ChangeAccessories")
      .OnClick(bench.accessories, &AccessoriesMenager::ChangeMesh, true)
      .OnClick(bench.carousel, &ScrollMenager::RefreshScrollForAccessories);

  // The rotate slider is given just an upper limit here, while the scale slider also gets a
  // listener.
  AddMode(bench, tools, "Rotate", "Rotate")->maxValue = 360;
  const Ref<Slider> scale = AddMode(bench, tools, "Scale", "Resize");
  // The limits are set before the listener is added, so that setting them cannot rescale the
  // selected accessory.
  scale->minValue = smallestScale;
  scale->maxValue = GlobalVariables::maxScale;
  scale->onChanged.Add(bench.accessories, &AccessoriesMenager::ScaleCurrentAccess);

  Tool(tools, "Copy", "Copy").OnClick(bench.accessories, &AccessoriesMenager::CopyCurrentAccessory);
  show(Tool(tools, "Add", "Plus", Tone::Mint), "AddAccessories")
      .OnClick(bench.carousel, &ScrollMenager::RefreshScrollForAccessories);
  Tool(tools, "Remove", "Trash", Tone::Rose).OnClick(bench.accessories, &AccessoriesMenager::RemoveCurrentAccessories);
}

void AddMoveControls(const Workbench& bench, const Widget& controls) {
  // The pad is 300 wide and the two arrows are anchored 70 beyond its sides, which puts them 440
  // apart. The knob is added after the pad's picture and so is drawn over it. Its handle takes
  // "Move", as the sliders' handles take "Rotate" and "Scale".
  const Widget pad = Group(controls, "MoveControls").At(Anchor::bottom, {0, 130}, {300, 300});
  Picture(pad, "Pad", SpriteNamed("Designer/MovePad")).Fill(Insets::All(20));
  Group(pad, "MoveControlHolder").Sized({});
  IconButton(pad, "MoveControl", "Move", Tone::Gold, 116)->Add<OperationHandle>("Move");
  Tool(pad, "PreviousAccessories", "Back")
      .Around(Anchor::left, {-70, 0}, Vec2{buttonSize})
      .OnClick(bench.accessories, &AccessoriesMenager::PreviousAccessories);
  Tool(pad, "NextAccessories", "Next")
      .Around(Anchor::right, {70, 0}, Vec2{buttonSize})
      .OnClick(bench.accessories, &AccessoriesMenager::NextAccessories);
}

// Finishing means going back to the previous menu, whichever panel the button is on. The widget is
// returned because the menus keep hold of one of these buttons.
Widget AddDone(const Workbench& bench, const Ref<Node>& parent, const std::string& name) {
  return IconButton(parent, name, "Check", Tone::Mint, toolSize)
      .At(Anchor::bottom, {0, 14}, Vec2{toolSize})
      .OnClick(bench.menus, &MenuMenager::BackToLastMenu);
}

}  // namespace

void AddAccessoryPanels(const Workbench& bench) {
  // The controls form a group with an animator of their own, so they can pop in and out while
  // their panel stays open. "IsOpen" is set at once so that they start out shown.
  const Widget controls = Group(bench.Panel("EditAccessories"), "Controls");
  controls->Add<CanvasGroup>();
  bench.menus->controlsAnimator = controls->Add<Animator>(Motions::Pop("IsOpen"));
  bench.menus->controlsAnimator->SetBool("IsOpen", true);
  AddTools(bench, controls);
  AddMoveControls(bench, controls);
  AddDone(bench, controls, "FinishEditingAccessoriesBtn");

  bench.AddKindButtons(Group(bench.Panel("AddAccessories"), "ChooseTypeOfAccessories"), 0);
  // This is the one done button that the menus keep a reference to; the other two are left to
  // their click listeners.
  bench.menus->finishChangingBtn = AddDone(bench, bench.Panel("ChangeAccessories"), "FinishChangingBtn");
  AddDone(bench, bench.Panel("ChangeColorOfAccessories"), "FinishColoringBtn");
}

}  // namespace sorvane::Kestrova
