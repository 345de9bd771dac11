#include "content/panels/EditButtons.h"

#include "content/widgets/Motions.h"
#include "content/widgets/Skins.h"
#include "content/widgets/Squash.h"
#include "core/Layers.h"
#include "engine/physics/Collider.h"
#include "interface/menus/MenuManager.h"

namespace sorvane {
namespace {

using Widgets::Tone;

/// With the scale that the camera gives the buttons, a unit of this canvas is about a unit of the interface.
constexpr float canvasScale = 1.0F / 29;
constexpr float ringRadius = 104;
constexpr float buttonSize = 66;

/// Lets a button swell and squash. What a press does is up to the editor, which finds the button by its collider.
class Grip final : public Control {};

/// `bearing` is clockwise from the top of the ring.
Ref<Node> AddButton(const Ref<Node>& ring, std::string name, std::string_view icon, Tone tone, float bearing) {
  const Vec2 at = Vec2{std::sin(Radians(bearing)), std::cos(Radians(bearing))} * ringRadius;
  const SpritePtr disc = Widgets::SpriteNamed("Widgets/Round" + std::string(Widgets::ColorsOf(tone).name));
  const Widget button = Widgets::Picture(ring, std::move(name), disc).Around(Anchor::center, at, Vec2{buttonSize});
  Widgets::Icon(button, "Icon", icon).Around(Anchor::center, {0, buttonSize * 0.04F}, Vec2{buttonSize * 0.62F});
  Widgets::CatchPointer(button);
  button->Add<Grip>();
  button->Add<Squash>();
  button->Add<BoxCollider>(Vec3{buttonSize, buttonSize, 1});
  return button;
}

/// Closed, the ring is inactive, so that nothing of it can be hit.
StateMachinePtr RingMotion() {
  using Motions::closeSeconds;
  using Motions::openSeconds;
  const ClipPtr opening = AnimationClip::Make("Opening", openSeconds);
  opening->UniformScale("Ring", {{0, 0.4F}, {openSeconds, 1, Ease::OutBack}})
      .Opacity("Ring", {{0, 0}, {openSeconds / 2, 1}})
      .Active("Ring", {{0, true}});
  const ClipPtr closing = AnimationClip::Make("Closing", closeSeconds);
  closing->UniformScale("Ring", {{0, 1}, {closeSeconds, 0.4F, Ease::In}})
      .Opacity("Ring", {{0, 1}, {closeSeconds, 0}})
      .Active("Ring", {{0, true}, {closeSeconds * 0.9F, false}});
  return Motions::OpenClose("Open", opening, closing);
}

}  // namespace

void BuildEditButtons(MenuManager& menus) {
  const Ref<Node> root = Node::Create("EditElementButtons");
  const Ref<Canvas> canvas = Canvas::Create("EditButtons", Canvas::Mode::World, root);
  canvas->alwaysOnTop = true;
  canvas->order = 1;  // Over the signs of racks and registers.
  canvas->node->SetLocalScale(Vec3{canvasScale});
  canvas->node->SetLocalEuler({90, 0, 0});

  const Widget ring = Widgets::Group(canvas->node, "Ring");
  ring->Add<CanvasGroup>();
  Widgets::Picture(ring, "Halo", Widgets::SpriteNamed("Shop/EditRing"))
      .Around(Anchor::center, {}, Vec2{ringRadius * 2.2F});
  menus.editElementRotateBtn = AddButton(ring, "Rotate", "Rotate", Tone::Sky, 0);
  menus.editElementColorAllBtn = AddButton(ring, "ColorAll", "Paint", Tone::Cream, 45);
  AddButton(ring, "Ok", "Check", Tone::Mint, 90);
  AddButton(ring, "Move", "Move", Tone::Gold, 180);
  menus.editElementDeleteBtn = AddButton(ring, "Remove", "Trash", Tone::Rose, 270);

  root->SetLayerOfSubtree(Layers::editElementBtns);
  canvas->node->Add<Animator>(RingMotion());
  menus.editElementBtns = canvas->node;
}

}  // namespace sorvane
