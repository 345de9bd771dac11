/*
 * Makes the panels of the tutorial and stores each in the TutorialManager's field for its step.
 * There are two kinds: greetings with a button that calls the manager, and hints that take no
 * presses, so that the player can do what they ask. The three camera hints also carry moving
 * pictures for mouse and touch, with an animator to hide them. The pointing hand is built in a
 * separate node, apart from the panels.
 */
#include "content/panels/TutorialPanels.h"

#include "content/widgets/Motions.h"
#include "content/widgets/Widgets.h"
#include "interface/menus/Menu.h"
#include "simulation/tutorial/TutorialManager.h"

namespace sorvane {
namespace {

using namespace Widgets;

/// A text in English, under the name by which it is translated.
struct Line {
  std::string name;
  std::string english;
};

/// How a gesture's picture moves.
enum class Sway { Across, Around, Roll, Spread };

/// One way of making a gesture: the device, and arrows behind it.
struct Gesture {
  std::string device;
  std::string arrows;
  Sway sway = Sway::Across;
  Line caption;
};

constexpr Vec2 hintSize{640, 112};
constexpr float hintRise = 26;
constexpr float swaySeconds = 1.8F;

SpritePtr Guide() { return SpriteNamed("QuestGivers/Large0"); }

/// A card along the bottom of the screen, with the guide leaning over it. It lets every press through.
Widget Hint(const Ref<Node>& panels, std::string name, const Line& line) {
  const DialogParts dialog = Dialog(panels, std::move(name), hintSize);
  // The shade would cover the shop and the group would catch presses; the player needs both out of
  // the way to follow the hint.
  dialog.shade.Hidden();
  dialog.root.Get<CanvasGroup>()->blocksPointer = false;
  dialog.root->Add<Menu>();

  const Widget card = dialog.card.At(Anchor::bottom, {0, hintRise}, hintSize);
  Picture(card, "Guide", Guide()).At(Anchor::bottomLeft, {6, 5}, Vec2{168});
  // The left inset clears the guide, whose picture ends at 6 + 168 = 174.
  Label(card, line.name, line.english, 26).Fill({176, 14, 26, 14});
  return dialog.root;
}

ClipPtr Swaying(Sway sway) {
  constexpr float half = swaySeconds / 2;
  // The curve ends on the value it starts from, so the loop has no jump: Across is at -26, at 26
  // after 0.9 seconds and at -26 again after 1.8.
  const auto toAndFro = []<class T>(const T& from, const T& to) {
    return CurveOf<T>{{0, from}, {half, to, Ease::InOut}, {swaySeconds, from, Ease::InOut}};
  };

  ClipPtr clip = AnimationClip::Make("Sway", swaySeconds, true);
  // An empty path is the node that bears the animator. These positions replace the device's own,
  // which fits because it is placed at zero, in the centre of the arrows.
  if (sway == Sway::Across) clip->AnchoredPosition("", toAndFro(Vec2{-26, 0}, Vec2{26, 0}));
  if (sway == Sway::Around) clip->Euler("", toAndFro(Vec3{0, 0, 24}, Vec3{0, 0, -24}));
  if (sway == Sway::Roll) clip->AnchoredPosition("", toAndFro(Vec2{0, -3}, Vec2{0, 3}));
  if (sway == Sway::Spread) clip->UniformScale("", toAndFro(0.8F, 1.12F));
  return clip;
}

void AddGesture(const Widget& card, std::string name, const Gesture& gesture, float side) {
  // Side is -1 or 1. Each well is 256 wide with its centre 136 from the middle, so it reaches from
  // 8 to 264. That leaves 16 between the two and 18 to the edge of the 564 wide card.
  const Widget well = Plate(card, std::move(name), wellColor, 24).Around(Anchor::center, {side * 136, 0}, {256, 212});
  const Widget picture = Picture(well, "Arrows", SpriteNamed(gesture.arrows)).At(Anchor::top, {0, -4}, {220, 144});
  // As a child of the arrows, the device is drawn over them and moves without them.
  const Widget device = Picture(picture, "Device", SpriteNamed(gesture.device)).Around(Anchor::center, {}, Vec2{96});
  device->Add<Animator>(StateMachine::Playing(Swaying(gesture.sway)));
  Label(well, gesture.caption.name, gesture.caption.english, 20).AlongBottom(8, 56, 12);
}

// Each clip holds one opacity, so what is seen to change is the fade between the states. The node
// that bears the animator needs a CanvasGroup for it.
StateMachinePtr FadesWhileHidden() {
  const auto opacity = [](std::string name, float value) {
    ClipPtr clip = AnimationClip::Make(std::move(name), 1);
    clip->Opacity("", {{0, value}});
    return clip;
  };
  StateMachinePtr machine = StateMachine::Make();
  machine->AddBool("Hide");
  machine->Base().AddState("Shown", opacity("Shown", 1));
  machine->Base().AddState("Hidden", opacity("Hidden", 0));
  machine->Base().AddTransition("Shown", "Hidden").When("Hide").Fade(Motions::closeSeconds);
  machine->Base().AddTransition("Hidden", "Shown").When("Hide", false).Fade(2 * Motions::openSeconds);
  return machine;
}

/// Puts the two pictures above a hint, and answers the animator that hides them.
Ref<Animator> AddGestures(const Widget& hint, const Gesture& mouse, const Gesture& touch) {
  const Widget card = Card(hint, "Gestures").At(Anchor::top, {0, -4}, {564, 248});
  card->SetLocalScale(Vec3{0.84F});
  card->Add<CanvasGroup>();
  AddGesture(card, "Mouse", mouse, -1);
  AddGesture(card, "Touch", touch, 1);
  return card->Add<Animator>(FadesWhileHidden());
}

// Each step gives the manager two things: the menu of the hint, and the animator whose "Hide"
// takes the pictures away while the hint itself stays.
void AddCameraPractice(TutorialManager& tutorial, const Ref<Node>& panels) {
  const Widget move = Hint(panels, "Move", {"_tutorialMove", "Have a look around your new shop!"});
  tutorial.moveMenu = move.Get<Menu>();
  tutorial.moveSubMenu =
      AddGestures(move, {"Icons/Mouse", "Tutorial/Across", Sway::Across, {"_moveByMouse", "Drag with the left button"}},
                  {"Icons/Hand", "Tutorial/Across", Sway::Across, {"_moveByTouch", "Drag with one finger"}});

  const Widget rotate = Hint(panels, "Rotate", {"_tutorialRotate", "Now turn the shop to see it from another side."});
  tutorial.rotateMenu = rotate.Get<Menu>();
  tutorial.rotateSubMenu = AddGestures(
      rotate,
      {"Tutorial/RightButton", "Tutorial/Across", Sway::Across, {"_rotateByMouse", "Drag with the right button"}},
      {"Tutorial/TwoFingers", "Tutorial/Around", Sway::Around, {"_rotateByTouch", "Twist with two fingers"}});

  const Widget zoom = Hint(panels, "Zoom", {"_tutorialZoom", "Come closer, or step back to see it all."});
  tutorial.zoomMenu = zoom.Get<Menu>();
  tutorial.zoomSubMenu =
      AddGestures(zoom, {"Tutorial/Wheel", "Tutorial/UpAndDown", Sway::Roll, {"_zoomByMouse", "Roll the wheel"}},
                  {"Tutorial/TwoFingers", "Tutorial/Apart", Sway::Spread, {"_zoomByTouch", "Pinch with two fingers"}});
}

void AddFirstDay(TutorialManager& tutorial, const Ref<Node>& panels) {
  const auto hint = [&panels](std::string name, const Line& line) {
    return Hint(panels, std::move(name), line).Get<Menu>();
  };
  tutorial.setRackMenu = hint("SetRack", {"_tutorialSetRack", "Dresses need somewhere to hang. Let's buy a rack!"});
  tutorial.designClothesMenu = hint("DesignCloth", {"_tutorialDesign", "Lovely! Now design your very first dress."});
  tutorial.questMenu = hint("FinishQuest", {"_tutorialQuest", "You have finished a quest. Collect your reward!"});
  tutorial.orderClothesMenu =
      hint("OrderClothes", {"_tutorialOrder", "Order your dress, and the truck will bring it."});
  tutorial.setOnRackMenu = hint("SetOnRack", {"_tutorialSetOnRack", "It's here! Choose the delivery, then the rack."});
  tutorial.collectMoneyMenu =
      hint("CollectMoney", {"_tutorialCollect", "Customers pay at the register. Tap the coins to collect them."});
}

/// A dialog in which the guide speaks. Its button does not wait for it to close by itself.
Ref<Menu> Greeting(const Ref<Node>& panels, std::string name, const Line& title, const Line& speech, const Line& answer,
                   const Ref<TutorialManager>& tutorial, void (TutorialManager::*goOn)()) {
  const DialogParts dialog = Dialog(panels, std::move(name), {720, 360});
  Title(dialog.card, title.name, title.english);
  Picture(dialog.card, "Guide", Guide()).At(Anchor::bottomLeft, {10, 5}, Vec2{284});
  // The speech begins at 300, past the guide's right edge at 294, and ends 112 above the bottom,
  // over a button whose top is at 100.
  Label(dialog.card, speech.name, speech.english, 27).Fill({300, 112, 36, awningDepth + 16});
  TextButton(dialog.card, "GoOn", answer.name, answer.english, Tone::Mint, {260, 68})
      .Around(Anchor::bottom, {132, 66}, {260, 68})
      .OnClick(tutorial, goOn);
  return dialog.root->Add<Menu>();
}

/// Its origin is the fingertip. Unturned, it points down and to the left.
Ref<UiRect> AddHand(const Ref<Node>& pointer) {
  constexpr float size = 84;
  constexpr float tapSeconds = 0.9F;
  // Near and far are places of the picture's centre. The shares of the size bring the fingertip to
  // the origin, and the 10 and -20 make it swing from 10 on one side of that point to 10 on the
  // other.
  constexpr Vec2 near{size * 0.08F, -size * 0.42F + 10};
  constexpr Vec2 far = near + Vec2{0, -20};

  const Widget hand = Group(pointer, "Hand").Around(Anchor::center, {}, Vec2{2});
  // The wrist bears the fixed turn, so the tap runs along the turned finger, while the hand above
  // it keeps a rotation of zero that can be set on its own.
  const Widget wrist = Group(hand, "Wrist").Around(Anchor::center, {}, {});
  wrist->SetLocalEuler({0, 0, 140});

  const ClipPtr tapping = AnimationClip::Make("Tapping", tapSeconds, true);
  tapping->AnchoredPosition("", {{0, far}, {tapSeconds * 0.45F, near, Ease::InOut}, {tapSeconds, far, Ease::InOut}});
  Icon(wrist, "Finger", "Hand").Around(Anchor::center, far, Vec2{size})->Add<Animator>(StateMachine::Playing(tapping));
  return hand.Get<UiRect>();
}

}  // namespace

void BuildTutorialPanels(const Ref<TutorialManager>& tutorial, const Ref<Node>& panels, const Ref<Node>& pointer) {
  tutorial->wellcomeMenu =
      Greeting(panels, "Wellcome", {"_welcomeTitle", "Welcome!"},
               {"_welcome", "This little boutique is all yours. Let's make it the loveliest in town!"},
               {"_letsGo", "Let's go!"}, tutorial, &TutorialManager::FinishWellcomeTutWithClick);
  AddCameraPractice(*tutorial, panels);
  AddFirstDay(*tutorial, panels);
  tutorial->finishedMessageMenu = Greeting(panels, "EndMessage", {"_readyTitle", "Well done!"},
                                           {"_ready", "Your first customers are on their way. Keep the racks full!"},
                                           {"_openShop", "Open the shop"}, tutorial, &TutorialManager::SkipWaiting);

  // The hand is a child of this node, so the manager gets the two together.
  tutorial->canvas = pointer;
  tutorial->hand = AddHand(pointer);
}

}  // namespace sorvane
