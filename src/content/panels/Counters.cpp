/*
 * Builds the bar of experience, coins and gems that lies over the shop. Each counter is a pill
 * with its own setter component, which is given or finds the parts it updates. The coin and gem
 * counters also open menus when pressed, and some of their parts go to the camera manager and the
 * menu manager for use outside this code.
 */
#include "content/panels/Panels.h"
#include "content/widgets/Motions.h"
#include "interface/camera/CameraManager.h"
#include "simulation/economy/ExperienceUISetter.h"
#include "simulation/economy/GemsUISetter.h"
#include "simulation/economy/MoneyUISetter.h"

namespace sorvane::Panels {
namespace {

using namespace Widgets;

// Measured from the top of the bar to the pill's middle: a pill 46 high spans 27 to 73 units below
// the top.
constexpr float middleLine = -50;
constexpr float height = 46;

/// A cream pill with a white rim, as the first children of `counter`.
void Pill(const Widget& counter) {
  Plate(counter, "Shadow", Palette::plum.WithAlpha(0.28F), height / 2).Fill({0, -4, 0, 4});
  Plate(counter, "Rim", Colors::white, height / 2);
  // The radius shrinks with the inset, 23 - 4 = 19, so that the white rim stays equally wide
  // around the round ends.
  Plate(counter, "Face", wellColor, height / 2 - 4).Fill(Insets::All(4));
}

// Takes the left edge, while Around wants the middle. Experience at 62 with width 232 is centred
// on 178 and ends at 294, which leaves 36 before the coins at 330.
Widget Counter(const Widget& bar, std::string name, float left, float width) {
  const Widget counter =
      Group(bar, std::move(name)).Around(Anchor::topLeft, {left + width / 2, middleLine}, {width, height});
  Pill(counter);
  return counter;
}

/// Answers the amount's text.
Ref<Text> Currency(const Widget& counter, std::string_view icon) {
  Pressable(counter);
  Icon(counter, "Icon", icon).Around(Anchor::left, {10, 0}, Vec2{60});
  // The insets clear the neighbours: the icon reaches 10 + 30 = 40 from the left, and the plus 22
  // + 23 = 45 from the right. ShakeWhenShort tints this node by its name "value".
  const Ref<Text> amount = Label(counter, "value", "0", 24).Fill({42, 2, 46, 2}).Get<Text>();
  amount->style.wraps = false;
  return amount;
}

Widget Plus(const Ref<Node>& parent) {
  const Widget plus =
      Picture(parent, "PlusBtn", SpriteNamed("Widgets/RoundMint")).Around(Anchor::right, {-22, 0}, Vec2{46});
  Icon(plus, "Icon", "Plus").Around(Anchor::center, {0, 2}, Vec2{26});
  return plus;
}

// The trigger "NoMoney" rocks the counter itself, which is the empty path, and turns its child
// "value" red until 0.4 s, then back to plum by 0.65 s. The clip lasts 0.7 s, so both motions have
// come to rest before the machine returns to "Idle".
StateMachinePtr ShakeWhenShort() {
  const ClipPtr shake = AnimationClip::Make("NoMoney", 0.7F);
  const auto tilt = [](float degrees) { return Vec3{0, 0, degrees}; };
  shake
      ->Euler("",
              {{0, tilt(0)}, {0.08F, tilt(6)}, {0.2F, tilt(-6)}, {0.32F, tilt(4)}, {0.44F, tilt(-2)}, {0.55F, tilt(0)}})
      .Tint("value", {{0, Color::Hex(0xE8304A)}, {0.4F, Color::Hex(0xE8304A)}, {0.65F, Palette::plum}});

  auto machine = StateMachine::Make();
  machine->AddTrigger("NoMoney");
  machine->Base().AddState("Idle");
  machine->Base().AddState("NoMoney", shake);
  machine->Base().AddTransitionFromAny("NoMoney").When("NoMoney");
  machine->Base().AddTransition("NoMoney", "Idle").After();
  return machine;
}

void BuildExperience(const Stage& stage, const Widget& bar) {
  const Widget counter = Counter(bar, "Experience", 62, 232);
  CatchPointer(counter);
  const Widget progress = ProgressBar(counter, "Bar", Tone::Sky, height - 12).Fill({22, 6, 6, 6});
  const Widget amount = Heading(counter, "value", "0/0", 19).Fill({44, 4, 14, 4});
  amount.Get<Text>()->style.wraps = false;
  const Widget badge =
      Picture(counter, "Badge", SpriteNamed("Widgets/LevelBadge")).Around(Anchor::left, {-6, 0}, Vec2{88});

  const Ref<ExperienceUISetter> setter = counter->Add<ExperienceUISetter>();
  setter->fillImage = progress["Fill Area/Fill"].Get<Image>();
  setter->expText = amount.Get<Text>();
  setter->level = Heading(badge, "level", "1", 30, Tone::Sky).Fill(Insets::All(18)).Get<Text>();
  stage.Manager<CameraManager>()->expHolder = badge;
}

void BuildCoins(const Stage& stage, const Widget& bar) {
  const Widget counter = Counter(bar, "Money", 330, 190);
  Currency(counter, "Coin");
  stage.AfterTutorial(Plus(counter));
  counter->Add<Animator>(ShakeWhenShort());
  counter->Add<MoneyUISetter>();
  // The menu is looked up at the press, not now, so the counters may be built before the coin shop
  // sets transferMoneyMenu.
  counter.OnClick([menus = stage.menus] { menus->ShowMenuOnTop(menus->transferMoneyMenu); });
  stage.Manager<CameraManager>()->coinsHolder = counter["Icon"];
}

void BuildGems(const Stage& stage, const Widget& bar) {
  const Widget counter = Counter(bar, "Gems", 556, 150);
  counter->Add<GemsUISetter>()->gemsText = Currency(counter, "Gem");
  // The plus is hidden apart from its group "Image", so what AfterTutorial does to the group does
  // not by itself show the plus.
  Plus(stage.AfterTutorial(Group(counter, "Image"))).Hidden();
  // The press is wired below all the same, so enabling the button is enough to make the counter
  // open the gem dialog.
  counter.Get<Button>()->SetEnabled(false);
  stage.menus->watchVideoAddGem = counter.OnClick([menus = stage.menus] { menus->ShowMenuOnTop(menus->popUpBuyGems); });
}

}  // namespace

void BuildCounters(const Stage& stage) {
  const Widget bar = stage.Overlay("OnTopMenu");
  BuildExperience(stage, bar);
  BuildCoins(stage, bar);
  BuildGems(stage, bar);
  stage.menus->onTopMenu = bar.Get<Menu>();
}

}  // namespace sorvane::Panels
