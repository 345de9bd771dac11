/*
 * Builds the ring shown during a long press: a pale ring, a rose fill over it and a sign at its
 * top. Two state machines work together. The one on the ring opens and closes it and switches the
 * fill on and off, and the one on the sign waits for "Start".
 */
#include "content/panels/HoldRing.h"

#include "content/widgets/Motions.h"
#include "content/widgets/Widgets.h"

namespace sorvane {
namespace {

constexpr float ringSize = 104;

// There is no way back from "Springing": the sign returns to scale 0 only because closing the ring
// deactivates the fill above it.
StateMachinePtr SpringsUpAtStart() {
  const ClipPtr resting = AnimationClip::Make("Resting", 1);
  resting->UniformScale("", {{0, 0}});
  const ClipPtr springing = AnimationClip::Make("Springing", 2 * Motions::openSeconds);
  springing->UniformScale("", {{0, 0}, {Motions::openSeconds, 1, Ease::OutBack}});

  StateMachinePtr machine = StateMachine::Make();
  machine->AddTrigger("Start");
  machine->Base().AddState("Resting", resting);
  machine->Base().AddState("Springing", springing);
  machine->Base().AddTransition("Resting", "Springing").When("Start");
  return machine;
}

/// Closed, the fill is inactive, so that the sign on it starts afresh at the next press.
StateMachinePtr Opening() {
  const ClipPtr opening = AnimationClip::Make("Opening", Motions::openSeconds);
  opening->UniformScale("", {{0, 0.4F}, {Motions::openSeconds, 1, Ease::OutBack}}).Active("Fill", {{0, true}});
  const ClipPtr closing = AnimationClip::Make("Closing", Motions::closeSeconds);
  // The fill goes at time 0, so the ring shrinks away empty.
  closing->UniformScale("", {{0, 1}, {Motions::closeSeconds, 0, Ease::In}}).Active("Fill", {{0, false}});
  return Motions::OpenClose("Open", opening, closing);
}

}  // namespace

Ref<Node> BuildHoldRing(const Ref<Node>& parent) {
  using namespace Widgets;
  const SpritePtr sprite = SpriteNamed("Widgets/Ring");
  const Widget ring = Picture(parent, "HoldRing", sprite, Colors::white.WithAlpha(0.8F));
  ring.Around(Anchor::center, {}, Vec2{ringSize});

  // Shares the ring's sprite, so that it covers the ring exactly. It must stay the first child,
  // and the sign its first child, as callers find them by position.
  const Widget fill = Picture(ring, "Fill", sprite, Palette::rose);
  fill.Get<Image>()->fill = Image::Fill::Radial;
  const Widget sign = Picture(fill, "Sign", SpriteNamed("Widgets/RoundGold")).Around(Anchor::top, {0, 30}, Vec2{52});
  Icon(sign, "Icon", "Move").Fill({10, 12, 10, 8});
  sign->Add<Animator>(SpringsUpAtStart());

  ring->Add<Animator>(Opening());
  return ring;
}

}  // namespace sorvane
