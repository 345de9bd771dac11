/*
 * Builds the signs that float over furniture, along with the progress bar and the flat marker over
 * an element's cells. A typical sign is a holder that faces the camera, a scaled world canvas
 * inside it, and an Animator on the holder whose clips find the face by path, so node names have
 * to match the paths in the state machines. Signs start hidden or inactive. Taps on a rack's signs
 * go straight to methods of its RackManager.
 */
#include "content/furniture/Signs.h"

#include <algorithm>

#include "content/widgets/Motions.h"
#include "content/widgets/Widgets.h"
#include "core/Layers.h"
#include "engine/physics/Collider.h"

#include "interface/ClickedOnGuiElement.h"
#include "interface/camera/ClearOfInterface.h"
#include "interface/camera/FollowCamera.h"
#include "simulation/racks/RackManager.h"
#include "world/elements/ElementProgressBarManager.h"

namespace sorvane::Signs {
namespace {

using namespace Widgets;

/// At the widest zoom, a unit of a sign's canvas is then about one of the screen's.
constexpr float canvasScale = 0.15F;

/// A child that keeps facing the camera.
Ref<Node> AddBillboard(const Ref<Node>& element, std::string name, const Vec3& at) {
  Ref<Node> billboard = element->AddChild(std::move(name), at);
  billboard->Add<FollowCamera>();
  return billboard;
}

/// One that the player reads or taps, and so is kept on the screen and out from under the interface. `size` is that
/// of its face; `lift` the most that the face bobs up.
Ref<Node> AddSignBillboard(const Ref<Node>& element, std::string name, const Vec3& at, const Vec2& size,
                           float lift = 0) {
  Ref<Node> billboard = AddBillboard(element, std::move(name), at);
  // Converts canvas units to world units: a panel of 90 by 40 has a half size of 6.75 by 3. The
  // lift joins the half height, so the arrow's 4.8 becomes 7.8 and leaves room for its bounce.
  billboard->Add<ClearOfInterface>()->halfSize = size * canvasScale / 2.0F + Vec2{0, lift};
  return billboard;
}

/// A billboard turns its +z to the camera, and a canvas is read along its own, so the canvas is turned about.
Widget AddFace(const Ref<Node>& billboard, std::string name, const Vec2& size) {
  const Ref<Canvas> canvas = Canvas::Create(std::move(name), Canvas::Mode::World, billboard);
  canvas->alwaysOnTop = true;
  canvas->node->SetLocalEuler({0, 180, 0});
  canvas->node->SetLocalScale(Vec3{canvasScale});
  return Widget(canvas->node).Sized(size);
}

/// A pill with a white rim and a tail, which fills its parent.
void AddBubble(const Widget& parent, const Color& color, float height) {
  // A square turned by 45 degrees, of which the lower corner shows. It comes before the rim and
  // the skin so that they cover the rest.
  Plate(parent, "Tail", Colors::white, 3).Around(Anchor::bottom, {0, 2}, Vec2{14})->SetLocalEuler({0, 0, 45});
  Plate(parent, "Rim", Colors::white, height / 2).Fill();
  Plate(parent, "Skin", color, height / 2 - 3).Fill(Insets::All(3));
}

// Switches the node on and grows it from a fifth of its scale to the whole within openSeconds; a
// longer clip leaves it standing at full size for the remainder. The scale passed in has to be the
// node's own resting scale: canvasScale for a canvas, 1 for a child of one.
ClipPtr SpringUp(std::string name, const std::string& path, float seconds, float scale = 1) {
  ClipPtr clip = AnimationClip::Make(std::move(name), seconds);
  clip->Active(path, {{0, true}}).UniformScale(path, {{0, 0.2F * scale}, {Motions::openSeconds, scale, Ease::OutBack}});
  return clip;
}

// The node stays active while it shrinks and is switched off at the last key. The starting scale
// has to match where SpringUp ended, or the face would jump.
ClipPtr Hiding(const std::string& path, float scale = 1) {
  ClipPtr clip = AnimationClip::Make("Hiding", Motions::closeSeconds);
  clip->Active(path, {{0, true}, {Motions::closeSeconds, false}});
  clip->UniformScale(path, {{0, scale}, {Motions::closeSeconds, 0.2F * scale, Ease::In}});
  return clip;
}

ClipPtr Hidden(const std::string& path) {
  ClipPtr clip = AnimationClip::Make("Hidden", 1);
  clip->Active(path, {{0, false}});
  return clip;
}

/// The face at `path` is up for as long as the bool "Show" is set.
StateMachinePtr ShownByBool(const std::string& path) {
  StateMachinePtr machine = StateMachine::Make();
  machine->AddBool("Show");
  machine->AddTrigger("Hide");
  StateMachine::Layer& layer = machine->Base();
  layer.AddState("Hidden", Hidden(path));
  layer.AddState("Shown", SpringUp("Shown", path, Motions::openSeconds, canvasScale));
  layer.AddState("Hiding", Hiding(path, canvasScale));
  // Drops the face at once, without the shrinking. If Show is still set, the machine goes on from
  // Hidden to Shown, so that has to be cleared too when the face is to stay down.
  layer.AddTransitionFromAny("Hidden").When("Hide");
  layer.AddTransition("Hidden", "Shown").When("Show");
  layer.AddTransition("Shown", "Hiding").When("Show", false);
  // Hiding has no way back to Shown: if Show is set again meanwhile, the face first finishes
  // closing and then springs up.
  layer.AddTransition("Hiding", "Hidden").After();
  return machine;
}

/// "Show" holds up the count for a moment; "Empty" raises a sign that stays.
StateMachinePtr StockMachine() {
  constexpr float readingSeconds = 2.5F;
  const std::string count = "Panel/Button";
  const std::string empty = "Panel/Empty";
  // Switches the other sign off within the same clip, since the triggers can cut from one sign to
  // the other in any state. Hiding does without it, being reached from Count, where the empty sign
  // is off already.
  const auto without = [](const ClipPtr& clip, const std::string& path) {
    clip->Active(path, {{0, false}});
    return clip;
  };
  StateMachinePtr machine = StateMachine::Make();
  machine->AddTrigger("Show");
  machine->AddTrigger("Empty");
  StateMachine::Layer& layer = machine->Base();
  layer.AddState("Hidden", without(Hidden(count), empty));
  layer.AddState("Count", without(SpringUp("Count", count, readingSeconds), empty));
  layer.AddState("Hiding", Hiding(count));
  layer.AddState("Empty", without(SpringUp("Empty", empty, Motions::openSeconds), count));
  layer.AddTransitionFromAny("Count").When("Show");
  // Empty has no timed way out. The Show trigger takes it down, by way of Count and Hiding.
  layer.AddTransitionFromAny("Empty").When("Empty");
  layer.AddTransition("Count", "Hiding").After();
  layer.AddTransition("Hiding", "Hidden").After();
  return machine;
}

void AddStockPanel(const Ref<RackManager>& rack, const Vec3& at) {
  constexpr float height = 40;
  constexpr Vec2 size{90, height};
  const Ref<Node> holder = AddSignBillboard(rack->node, "PanelHolder", at, size);
  const Widget panel = AddFace(holder, "Panel", size);

  const Widget count = Group(panel, "Button").Hidden();
  AddBubble(count, Palette::cream, height);
  Icon(count, "Icon", "Dress").At(Anchor::left, {7, 0}, Vec2{30});
  Label(count, "Text", "0", 22).Fill({36, 4, 8, 4});

  const Widget empty = Group(panel, "Empty").Fill({20, 0, 20, 0}).Hidden();
  AddBubble(empty, Palette::cream, height);
  Icon(empty, "Icon", "Hanger").Around(Anchor::center, {}, Vec2{30});
  Icon(empty, "Alert", "Alert").Around(Anchor::topRight, {-3, -5}, Vec2{20});
  Pressable(empty).OnClick(rack, &RackManager::AskForOrder)->GetOrAdd<ClickedOnGuiElement>();
  holder->Add<Animator>(StockMachine());
}

void AddSellButton(const Ref<RackManager>& rack, const Vec3& at) {
  constexpr float size = 28;
  const Ref<Node> holder = AddSignBillboard(rack->node, "SellClothes", at, Vec2{size});
  const Widget face = AddFace(holder, "Face", Vec2{size}).Hidden();
  const Widget button = IconButton(face, "Sell", "Sale", Tone::Cream, size).OnClick(rack, &RackManager::SellAllClothes);
  button->GetOrAdd<ClickedOnGuiElement>();
  holder->Add<Animator>(ShownByBool("Face"));
}

void AddArrow(const Ref<RackManager>& rack, const Vec3& at) {
  constexpr float size = 64;
  constexpr float bounceHeight = 3;
  const Ref<Node> arrow = AddSignBillboard(rack->node, "Arrow", at, Vec2{size}, bounceHeight);
  const Widget icon = Icon(AddFace(arrow, "Face", Vec2{size}), "Icon", "Arrow").Fill();
  Pressable(icon).OnClick(rack, &RackManager::Choose)->GetOrAdd<ClickedOnGuiElement>();
  const ClipPtr bounce = AnimationClip::Make("Bounce", 0.7F, true);
  bounce->Position("Face", {{0, {}}, {0.35F, {0, bounceHeight, 0}, Ease::Out}, {0.7F, {}, Ease::In}});
  arrow->Add<Animator>(StateMachine::Playing(bounce));
  // The holder itself is switched off here, as the machine plays one looping clip and has no
  // hidden state.
  arrow->SetActive(false);
}

}  // namespace

// Lays a canvas flat over the element, with a green square to a cell. A square is 100 canvas units
// at a scale of 0.1, or 10 in the world, so a cell centred on x 10 is drawn at 100.
void AddPlacementMarker(const Ref<Node>& element, const std::vector<Vec3>& cells) {
  constexpr float unitsPerCell = 100;
  constexpr float scale = 0.1F;
  const Ref<Node> marker = Canvas::Create("IsCorrectPosition", Canvas::Mode::World, element)->node;
  marker->SetLocalEuler({90, 0, 0});
  marker->SetLocalScale(Vec3{scale});
  const SpritePtr sprite = Sprite::Load("Sprites/Shop/Placement");
  for (const Vec3& cell : cells) {
    // Squares cover the level of the first cell; cells at another height are skipped. With no
    // cells the loop doesn't run, so front() isn't called on an empty list.
    if (cell.y != cells.front().y) continue;
    const Widget image = Picture(marker, "Cell", sprite, Colors::green);
    // Lifted clear of rugs and lawns.
    image->SetLocalPosition({0, 0, -3});
    image.Around(Anchor::center, Vec2{cell.x, cell.z} / scale, Vec2{unitsPerCell});
  }
  marker->SetActive(false);
}

void AddProgressBar(const Ref<Node>& element, const Vec3& at) {
  constexpr float height = 20;
  const Ref<Node> bar = AddFace(element, "ProgBar", {96, height});
  bar->SetLocalPosition(at);
  // There is no holder here: the canvas itself turns to the camera, which replaces the half turn
  // from AddFace, and the trough makes that turn instead.
  bar->Add<FollowCamera>();
  const Widget face = Plate(bar, "Trough", Palette::plum, height / 2).Fill();
  face->SetLocalEuler({0, 180, 0});

  const Ref<Image> fill = Plate(face, "Fill", Palette::mint, height / 2 - 3).Fill({14, 3, 3, 3}).Get<Image>();
  fill->fill = Image::Fill::Horizontal;
  fill->fillAmount = 0;
  Icon(face, "Icon", "Hammer").Around(Anchor::left, {0, 2}, Vec2{36});
  bar->Add<ElementProgressBarManager>();
  bar->SetActive(false);
}

// At 4.2 and 6 high in the world, the sell button reaches 3.6 above the top and the stock panel
// begins at 4, so the two don't overlap.
void AddRackSigns(const Ref<RackManager>& rack, const Vec3& top) {
  AddStockPanel(rack, top + worldUp * 7.0F);
  AddSellButton(rack, top + worldUp * 1.5F);
  AddArrow(rack, top + worldUp * 8.0F);
}

void AddMoneySign(const Ref<Node>& element, const Vec3& at) {
  constexpr Vec2 size{100, 40};
  const Ref<Node> money = AddSignBillboard(element, "Money", at, size);
  money->SetLayer(Layers::cash);

  const Widget face = AddFace(money, "Face", size).Hidden();
  // The face hides once the takings are collected, and takes its collider along: a tap there is then for whatever
  // the player sees behind it.
  constexpr float depth = 1;
  // The collider sits on the scaled canvas and is measured in its units: 100 by 40 come to 15 by 6
  // in the world, and the depth is divided by the scale so that it comes to 1.
  face->Add<BoxCollider>(Vec3{size, depth / canvasScale});
  AddBubble(face, Color::Hex(0xFFE9AE), size.y);
  Icon(face, "Icon", "Coin").At(Anchor::left, {4, 0}, Vec2{36});
  Label(face, "MoneyLabel", "0", 23).Fill({40, 4, 10, 4});
  money->Add<Animator>(ShownByBool("Face"));
}

}  // namespace sorvane::Signs
