/*
 * Builds the ring of cards far below the rest of the scene, seen by an orthographic camera of its
 * own that draws without clearing the picture under it. Motion is split over nested nodes: the
 * holder rises and sinks as one, the cards follow a shared path clip, and the background and model
 * of a card have their own animators. BuildCardRing makes the camera, then the cards, then the
 * carousel component on their holder, which it returns.
 */
#include "content/designer/CardRing.h"

#include <fmt/format.h>

#include "content/Palette.h"
#include "content/shapes/Shapes.h"
#include "designer/DesignerScene.h"
#include "designer/interface/carousel/ScrollItem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sun.h"
#include "engine/text/Label3D.h"

// A unit here is 100 of the canvas, and the origin lies in the middle of the screen's lower edge.
namespace sorvane::Kestrova {
namespace {

constexpr float viewHeight = 12.8F;
constexpr float portraitAspect = 9.0F / 16;

/// Five are in view; the sixth is on its way from one end of the path to the other.
constexpr int cardCount = 6;
constexpr Vec2 cardSize{1.36F, 1.76F};
// Longer than the view is wide, which is 12.8 * 9 / 16 = 7.2, so the path ends outside it.
constexpr float pathLength = 8.5F;
constexpr float ringHeight = 2.45F;

/// A drag keeps the cards under the pointer: the ring covers five times its force before it rests.
constexpr float dragSpeed = ScrollMenager::frameCount / pathLength * 60 / 5;

MaterialPtr CardMaterial(std::string name, const Color& color, float gloss = 0.5F) {
  MaterialPtr material = Material::Make(std::move(name), "Card");
  material->SetColor("_Color", color);
  material->SetFloat("_Glossiness", gloss);
  return material;
}

MeshPtr CardMesh() {
  constexpr float rim = 0.09F;
  Shape card = Shapes::Extrude(Outlines::RoundedRectangle(cardSize, 0.24F, 6), 0.14F, 0.035F);
  const Outline window = Outlines::RoundedRectangle(cardSize - 2 * rim, 0.16F, 6);
  // Both axes are divided by the card's height, so the picture is not stretched: the window, 1.18
  // by 1.58, shows u from about 0.16 to 0.84 and v from 0.05 to 0.95. Its greater depth keeps its
  // front off the plane of the frame's.
  card += Shapes::Extrude(window, 0.16F).ProjectUv(worldRight / cardSize.y, worldUp / cardSize.y, Vec2{0.5F}).Slot(1);
  return card.ToMesh("Card");
}

/// The front of a ring: toward its ends the cards turn away, rise and shrink.
ClipPtr Path() {
  constexpr int steps = 24;
  CurveOf<Vec3> places;
  CurveOf<Vec3> turns;
  Curve sizes;
  for (int step = 0; step <= steps; ++step) {
    const float time = static_cast<float>(step) / steps;
    const float side = 2 * time - 1;
    // Zero until three quarters of the way out and one at the end. A card at side 0.75 has the
    // size 0.91 and at side 1 it has none, so its jump to the other end of the path is not seen.
    const float beyondView = SmoothStep(0.75F, 1, std::abs(side));
    places.Add(time, {side * pathLength / 2 * (1.04F - 0.12F * side * side), ringHeight + 0.35F * side * side, 0});
    turns.Add(time, {0, -32 * side, 4 * side});
    sizes.Add(time, (1.02F - 0.2F * side * side) * (1 - beyondView));
  }
  ClipPtr path = AnimationClip::Make(std::string(ScrollMenager::animationName), 1);
  path->Position("", places).Euler("", turns).UniformScale("", sizes);
  return path;
}

StateMachinePtr ClickMotion() {
  const ClipPtr click = AnimationClip::Make("Click", 0.25F);
  // It ends at the scale of Still, so the machine may rest in this state and needs no transition
  // back.
  click->UniformScale("", {{0, 0.86F}, {0.25F, 1, Ease::OutBack}});
  const ClipPtr still = AnimationClip::Make("Still", 0);
  still->UniformScale("", {{0, 1}});
  StateMachinePtr machine = StateMachine::Playing(still);
  machine->AddTrigger("Click");
  machine->Base().AddState("Click", click);
  machine->Base().AddTransitionFromAny("Click").When("Click");
  return machine;
}

/// A part sways to show its shape; an accessory is smaller and sways further, to glitter.
StateMachinePtr ModelMotion() {
  StateMachinePtr machine = StateMachine::Make();
  const auto addSway = [&](const std::string& kind, float size, float degrees) {
    const ClipPtr sway = AnimationClip::Make(kind, 4, true);
    sway->UniformScale("", {{0, size}});
    // The last key repeats the first, so the loop has no jump. A dress part turns from -18 to 18
    // degrees and back in 4 seconds.
    sway->Euler("", {{0, {-8, -degrees, 0}}, {2, {-8, degrees, 0}, Ease::InOut}, {4, {-8, -degrees, 0}, Ease::InOut}});
    machine->AddBool(kind);
    machine->Base().AddState(kind, sway);
    machine->Base().AddTransitionFromAny(kind).When(kind);
  };
  addSway("DressPart", 1.08F, 18);
  addSway("Accessories", 0.92F, 26);
  return machine;
}

/// The cards are refilled while they are out of sight.
StateMachinePtr RingMotion() {
  // Far enough to clear the screen: the middle card's top edge, at about 3.35, sinks to -0.65,
  // below the screen's lower edge at 0.
  constexpr Vec3 away{0, -4, 0};
  const std::string refill = "RefreshScrollFromAnimation";
  const ClipPtr closed = AnimationClip::Make("Closed", 0);
  closed->Position("", {{0, away}});
  const ClipPtr opening = AnimationClip::Make("Opening", 0.3F);
  opening->Position("", {{0, away}, {0.3F, {}, Ease::OutBack}}).Event(0, refill);
  const ClipPtr refreshing = AnimationClip::Make("Refreshing", 0.4F);
  // The event's 0.1 is the time of the lowest key, so the two must be changed together or the
  // cards would change in view.
  refreshing->Position("", {{0, {}}, {0.1F, away, Ease::In}, {0.4F, {}, Ease::OutBack}}).Event(0.1F, refill);

  StateMachinePtr machine = StateMachine::Playing(closed);
  machine->AddBool("IsOpen");
  machine->AddTrigger("Refresh");
  StateMachine::Layer& layer = machine->Base();
  layer.AddState("Opening", opening);
  layer.AddState("Refreshing", refreshing);
  layer.AddTransition("Closed", "Opening").When("IsOpen").When("Refresh");
  layer.AddTransitionFromAny("Refreshing").When("IsOpen").When("Refresh");
  // Closed has no length, so the fade supplies the movement down.
  layer.AddTransitionFromAny("Closed").When("IsOpen", false).Fade(0.15F);
  return machine;
}

void AddCards(const Ref<Node>& holder) {
  const MeshPtr mesh = CardMesh();
  const ClipPtr path = Path();
  for (int number = 0; number < cardCount; ++number) {
    const Ref<Node> card = holder->AddChild(fmt::format("DressPart_{}", number));
    card->Add<ScrollItem>();
    card->Add<BoxCollider>(Vec3{cardSize, 0.2F});
    card->Add<ClipPlayer>()->AddClip(path);

    // The clips drive the node they play on. The press and the sway get nodes of their own, or
    // they would overwrite the size and turn that the path gives the card.
    const Ref<Node> background = card->AddChild("Background");
    // The mesh is shared, but the two materials are made anew for each card, so one card can be
    // recoloured without the rest. Their order follows the mesh's slots, frame and then picture.
    background->Add<MeshRenderer>(
        mesh, std::vector{CardMaterial("Frame", Colors::white), CardMaterial("Picture", Colors::white)});
    background->Add<Animator>(ClickMotion());

    const Ref<Node> modelHolder = card->AddChild("ModelHolder", {0, 0, -0.35F});
    modelHolder->AddChild("Model")->Add<MeshRenderer>();
    modelHolder->Add<Animator>(ModelMotion());

    const Ref<Node> label = card->AddChild("ID", {0, -0.65F, -1});
    label->tag = "DebugMode";
    label->Add<Label3D>("", 0.25F);
  }
}

void AddCameraAndLight(const Ref<Node>& root) {
  // Raised by half the view's height, 6.4, it sees y from 0 to 12.8.
  const Ref<Camera> camera = root->AddChild("UiCameraScroll", {0, viewHeight / 2, -10})->Add<Camera>();
  camera->orthographic = true;
  camera->orthographicSize = viewHeight / 2;
  camera->farPlane = 20;
  camera->order = 1;
  camera->clearsColor = false;
  camera->layers = MaskOf(DesignerLayers::carousel);

  const Ref<Node> light = root->AddChild("CardLight");
  light->SetLocalEuler({28, 24, 0});
  light->Add<Sun>()->intensity = 0.5F;
}

}  // namespace

Ref<ScrollMenager> BuildCardRing() {
  const Ref<Node> root = Node::Create("3DScroll");
  root->SetLayer(DesignerLayers::carousel);
  root->SetLocalPosition({0, -50, 0});
  // This box lies behind the cards as the camera sees them, so a pointer ray meets a card first
  // and the box catches the gaps between.
  root->Add<BoxCollider>(Vec3{pathLength, cardSize.y + 0.4F, 0.1F}, Vec3{0, ringHeight, 2});
  AddCameraAndLight(root);

  const Ref<Node> holder = root->AddChild("ScrollHolder");
  holder->Add<Animator>(RingMotion());
  AddCards(holder);
  const Ref<ScrollMenager> carousel = holder->Add<ScrollMenager>();
  carousel->sizeOfSlider = 1 / portraitAspect;
  carousel->speed = dragSpeed;
  return carousel;
}

std::vector<MaterialPtr> CardMaterials() {
  return {CardMaterial("Selected", Palette::gold, 0.8F), CardMaterial("Deselected", Colors::white),
          CardMaterial("Background", Color::Hex(0x7C4677))};
}

}  // namespace sorvane::Kestrova
