/*
 * Lays out the buttons at the corners of the in-game overlay and wires their clicks to the
 * managers. Each button stands in a dock of its own, and one state machine, gathered while the
 * docks are added, slides them. A single animator on the common group then runs it, so the docks
 * must be complete before Animate is called. The widgets that the managers need later are left in
 * their fields.
 */
#include "content/panels/Panels.h"
#include "content/widgets/Motions.h"
#include "interface/share/ScreenShotManager.h"
#include "simulation/people/HumanManager.h"
#include "simulation/quests/QuestManager.h"
#include "simulation/storage/StorageManager.h"

namespace sorvane::Panels {
namespace {

using namespace Widgets;

constexpr Vec2 buttonSize{124, 104};
constexpr float edge = 18;
constexpr float nextButton = buttonSize.x + 14;

/// Holders that glide off the screen. Each has a layer of the machine, which shows it while "Open" is set or a bool of
/// its own.
class Docks {
 public:
  explicit Docks(const Ref<Node>& parent) : group(Group(parent, "SideButtons")) {
    machine->layers.clear();
    machine->AddBool("Open");
  }

  // The corner's coordinates are 0 or 1, so towardMiddle is 1 or -1 on each axis and turns the
  // offsets inward. For the corner {1, 0} it is {-1, 1}: an inward of 138 puts the dock at {-156,
  // 18}, and closing moves a button's dock 104 + 72 = 176 down. At a top corner the same sum moves
  // it up.
  Widget Add(const std::string& name, const Vec2& corner, float inward, const Vec2& size, bool hasOwnBool) {
    const Vec2 towardMiddle = Vec2{1} - corner * 2.0F;
    const Widget dock = Group(group, name).At(corner, Vec2{edge + inward, edge} * towardMiddle, size);
    dock->Add<CanvasGroup>();

    const Vec2 home = dock.Rect().AnchoredPosition();
    const Vec2 away = home - Vec2{0, (size.y + 4 * edge) * towardMiddle.y};
    // Slide makes a whole machine, of which only the base layer is taken. Its clips find the dock
    // by name from the group that bears the animator, so no two docks may share a name.
    StateMachine::Layer layer = Motions::Slide("Open", name, away, home)->Base();
    if (hasOwnBool) AlsoOpenFor(layer, name);
    machine->layers.push_back(std::move(layer));
    return dock;
  }

  Ref<Animator> Animate() const { return group->Add<Animator>(machine); }

 private:
  // Opening needs either bool, and closing needs both to be false. With "Open" false and
  // "Category" true, that dock stays out while the others go. The state names must match those of
  // the layer that Slide makes.
  void AlsoOpenFor(StateMachine::Layer& layer, const std::string& parameter) const {
    machine->AddBool(parameter);
    for (StateMachine::Transition& transition : layer.transitions) {
      if (transition.to == "Closing") transition.When(parameter, false);
    }
    layer.AddTransition("Closed", "Opening").When(parameter);
    layer.AddTransition("Closing", "Opening").When(parameter);
  }

  Widget group;
  std::shared_ptr<StateMachine> machine = StateMachine::Make();
};

/// A tile whose icon stands up out of it.
Widget BigButton(const Widget& dock, std::string name, std::string_view icon, std::string textName, std::string text,
                 Tone tone) {
  const Widget button = Pressable(Tile(dock, std::move(name), tone));
  Picture(button, "Glow", SpriteNamed("Widgets/Glow"), Colors::white.WithAlpha(0.45F))
      .Around(Anchor::top, {0, -40}, {110, 76});
  // Its centre is 24 below the tile's top and half its height is 45, so 21 units stand above the
  // edge.
  Icon(button, "Icon", icon).Around(Anchor::top, {0, -24}, Vec2{90});
  Heading(button, std::move(textName), std::move(text), 20, tone).AlongBottom(10, 28, 8).Get<Text>()->style.wraps =
      false;
  return button;
}

/// A badge on a button's corner, shown by the bool "Start".
Ref<Animator> Badge(const Widget& button, std::string name, std::string_view icon) {
  const Widget badge = Icon(button, std::move(name), icon).Around(Anchor::topRight, {-8, -6}, Vec2{44});
  return badge->Add<Animator>(Motions::Beacon("Start"));
}

void BuildBigButtons(const Stage& stage, Docks& docks) {
  const Ref<MenuManager> menus = stage.menus;
  const auto dock = [&](const std::string& name, const Vec2& corner, float inward) {
    // The dock's name is also its bool, so renaming a dock changes the parameter by which its
    // button is shown alone.
    return docks.Add(name, corner, inward, buttonSize, true);
  };

  const Widget build = BigButton(dock("Category", Anchor::bottomRight, 0), "InsertElementBtn", "Sofa", "_furnish",
                                 "Furnish", Tone::Mint);
  menus->insertElementBtn = build.OnClick(menus, &MenuManager::ClickedOnCategoryBtn);

  const Widget orders =
      BigButton(dock("Order", Anchor::bottomRight, nextButton), "StorageBtn", "Truck", "_orders", "Orders", Tone::Sky);
  menus->storageBtn = orders.OnClick(stage.lists, &ScrollManger::OpenStorage);
  stage.Manager<StorageManager>()->orderIndicator = Badge(orders, "OrderIndicator", "Box");

  const Widget design = BigButton(dock("Design", Anchor::bottomLeft, nextButton), "TryClothesBtn", "Dress", "_design",
                                  "Design", Tone::Plum);
  menus->tryClothesBtn = design.OnClick(stage.Manager<HumanManager>(), &HumanManager::ClickedOnEditHumanBtn);

  const Widget quests =
      BigButton(dock("Quest", Anchor::bottomLeft, 0), "QuestsBtn", "Quest", "_quests", "Quests", Tone::Gold);
  // Both handlers belong to one press. The lambda keeps its own reference to the menus, since the
  // stage is only borrowed here, and reads questMenu at the press, so that menu may be built later
  // than this button.
  menus->questsBtn = quests.OnClick(stage.lists, &ScrollManger::RefreshQuestScroll).OnClick([menus] {
    menus->ShowMenuOnTop(menus->questMenu);
    menus->ShowAllButtonsInIngameMenu(false);
  });
  menus->questFinishedAnim = Badge(quests, "QuestFinished", "Alert");
}

void BuildSmallButtons(const Stage& stage, Docks& docks) {
  constexpr float size = 68;
  const Ref<MenuManager> menus = stage.menus;
  const auto button = [&](const std::string& name, std::string_view icon, float inward) {
    // Without a bool of their own, these docks move only with "Open".
    const Widget dock = docks.Add(name + "Dock", Anchor::topRight, inward, Vec2{size}, false);
    return IconButton(dock, name + "Btn", icon, Tone::Sky, size);
  };

  button("Settings", "Gear", 0).OnClick([menus] { menus->ShowMenuOnTop(menus->settingsMenu); });
  button("Share", "Camera", size + 10)
      .OnClick(stage.Manager<ScreenShotManager>(), &ScreenShotManager::CreateImagesForShare)
      .OnClick([menus] { menus->ShowMenuOnTop(menus->screenShotMenu); });
}

}  // namespace

void BuildSideButtons(const Stage& stage) {
  const Widget menu = stage.Overlay("InGameMenu");
  Docks docks(menu);
  BuildBigButtons(stage, docks);
  BuildSmallButtons(stage, docks);
  stage.menus->inGameMenu = menu.Get<Menu>();
  stage.menus->sideBtnsAnimator = docks.Animate();
}

}  // namespace sorvane::Panels
