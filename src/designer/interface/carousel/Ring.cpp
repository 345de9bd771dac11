// Dragging and tapping the ring.

#include "core/Input.h"
#include "designer/DesignerScene.h"
#include "designer/interface/carousel/AnimationExtensions.h"
#include "designer/interface/carousel/ScrollMenager.h"
#include "designer/model/DesignerGlobals.h"
#include "designer/model/DesignerParser.h"
#include "designer/model/materials/MaterialMenager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "engine/ui/Pointer.h"

namespace sorvane::Kestrova {
namespace {

/// The share of its force that the ring keeps each frame.
constexpr float glide = 0.8F;
// Below this the push ends, since glide alone takes long to bring it to zero: starting from
// mostForce, it takes 61 frames to get here.
constexpr float restingForce = 0.00001F;

/// In clip frames: the hardest push, which keeps the ring from shooting far past its ends; and a notch of the wheel.
constexpr float mostForce = 8;
constexpr float forcePerWheelStep = 4;

/// A press that has moved this share of its card's width is a drag.
constexpr float dragShare = 0.05F;

Ref<Node> UnderPointer(const Camera& camera) {
  if (UiEvents::PointerOverInterface()) return {};
  return Parser::RaycastFunction(Input::mousePosition, MaskOf(DesignerLayers::carousel), camera);
}

}  // namespace

void ScrollMenager::OnStart() {
  guiCamera = node->Parent()->Find("UiCameraScroll")->Get<Camera>();
  GlobalVariables::typeOfAccessories.clear();
}

// With sizeOfSlider at 1, an aspect of 0.6 gives a scale of 0.6, and one of 1.8 gives 1.
void ScrollMenager::Scale3DScroll() const {
  node->SetLocalScale(Vec3{std::min(guiCamera->Aspect() * sizeOfSlider, 1.0F)});
}

void ScrollMenager::OnFrame() {
  Scale3DScroll();
  if (!waitingType.empty() && !Manager<MaterialMenager>()->animateMaterial)
    RefreshScroll(std::exchange(waitingType, {}));
  if (Input::GetMouseButtonDown(0) && scrollOpen) Press();
  // Handled even while the ring is closed, so that clickedOnGUI does not stay set when it closes
  // during a press.
  if (clickedOn && !Input::GetMouseButton(0)) Release();
  if (!scrollOpen) return;
  if (clickedOn) FollowPointer();

  constexpr float wheelStepsPerAxisUnit = 10;
  force -= Input::GetAxis("Mouse ScrollWheel") * wheelStepsPerAxisUnit * forcePerWheelStep;
  Move();
}

void ScrollMenager::Press() {
  clickedOn = UnderPointer(*guiCamera);
  if (!clickedOn) return;
  GlobalVariables::clickedOnGUI = true;
  // A press on something other than a card is a drag from the start, so Release can count on a
  // ScrollItem when this is false.
  isScrollMode = !clickedOn->Get<ScrollItem>();
  StartX = Input::mousePosition.x;
}

void ScrollMenager::Release() {
  const Ref<Node> pressed = std::exchange(clickedOn, {});
  GlobalVariables::clickedOnGUI = false;
  if (scrollOpen && !isScrollMode && UnderPointer(*guiCamera) == pressed)
    pressed->Get<ScrollItem>()->OnScrollItemClick();
}

void ScrollMenager::FollowPointer() {
  const float pulled =
      guiCamera->ScreenToWorld({StartX, 0, 0}).x - guiCamera->ScreenToWorld({Input::mousePosition.x, 0, 0}).x;
  if (isScrollMode) {
    // StartX follows the pointer here, so a frame adds just its own movement. Dividing by the
    // scale makes the push relative to the ring's size.
    force += speed * Time::frame * pulled / node->LocalScale().x;
    StartX = Input::mousePosition.x;
  } else {
    // StartX stays put until the threshold is passed, so slow movement adds up: on a card 2 units
    // wide, the press becomes a drag beyond 0.1.
    isScrollMode = std::abs(pulled) > dragShare * clickedOn->Get<Collider>()->WorldBounds().Size().x;
  }
}

void ScrollMenager::Move() {
  if (std::abs(force) <= restingForce) {
    force = 0;
    return;
  }
  force = std::clamp(force, -mostForce, mostForce);
  // At a stop the force still fades but moves no card; a push the other way goes through and lifts
  // that stop.
  const bool held = force > 0 ? endStop : startStop;
  if (!held) {
    (force > 0 ? startStop : endStop) = false;
    for (const Ref<Node>& card : node->Children()) {
      AnimationExtensions::PlayFrame(*card->Get<ClipPlayer>(), animationName, -force, frameCount,
                                     *card->Get<ScrollItem>(), node->ChildCount());
    }
  }
  force *= glide;
}

void ScrollMenager::OnAnimationEvent(std::string_view name) {
  if (name == "RefreshScrollFromAnimation") RefreshScrollFromAnimation();
}

void ScrollMenager::RefreshScrollFromAnimation() {
  if (!scrollOpen) return;
  force = 0;
  // Both stops are set before the cards are numbered, because SetStartNum can raise endStop: with
  // 3 entries, a card numbered 3 does.
  startStop = true;
  endStop = false;
  for (const Ref<Node>& card : node->Children()) card->Get<ScrollItem>()->SetStartNum();
  SetStartPosition();
}

// Spreads the cards evenly along the clip: of 8 cards, the first stands at 1/8 and the last at the
// end. Speed 0 keeps the clip from running on by itself.
void ScrollMenager::SetStartPosition() const {
  for (const Ref<Node>& card : node->Children()) {
    ClipPlayer& animation = *card->Get<ClipPlayer>();
    animation[animationName].normalizedTime =
        static_cast<float>(card->SiblingIndex() + 1) / static_cast<float>(node->ChildCount());
    animation[animationName].speed = 0;
    animation.Play(animationName);
  }
}

// UnderPointer casts against the carousel layer alone, so a hidden ring takes no presses.
void ScrollMenager::HideScroll() const { node->SetLayerOfSubtree(DesignerLayers::hiddenCarousel); }
void ScrollMenager::ShowScroll() const { node->SetLayerOfSubtree(DesignerLayers::carousel); }

}  // namespace sorvane::Kestrova
