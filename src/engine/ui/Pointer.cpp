/*
 * Turns the pointer's state into hover, press, drag, click and wheel calls on controls, scroll
 * views and listeners. Once a frame `DeliverPresses` refreshes the hover, passes on the wheel,
 * opens a `Press` when button 0 goes down on a graphic and moves it along; `DeliverReleases`
 * closes it. `Press` settles at the start who will hear of it, and keeps to them until the end.
 * The file's one `state` also answers `Control::Hovered`.
 */
#include "engine/ui/Pointer.h"

#include <algorithm>

#include "engine/platform/Devices.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"

namespace sorvane {
namespace {

constexpr float dragThresholdPixels = 10;

/// Things move under a resting pointer too, but that need not be seen at once.
constexpr int framesBetweenHoverChecks = 10;

/// The nearest enabled component of that kind at or above a node.
template <class T>
Ref<T> NearestEnabled(Ref<Node> at) {
  for (; at; at = at->Parent()) {
    const Ref<T> found = at->Get<T>();
    if (found && found->Enabled()) return found;
  }
  return {};
}

/// From the press on a graphic until the release.
class Press {
 public:
  // `event` starts with both positions at the pointer and no delta, so the distance dragged counts
  // from here.
  explicit Press(const Ref<Node>& target) : event{Devices::PointerPosition(), Devices::PointerPosition()} {
    const Ref<Control> nearest = NearestEnabled<Control>(target);
    // An unusable nearest control leaves the press without a control; it does not pass to one
    // further up.
    if (nearest && nearest->Usable()) control = nearest;
    const bool controlDrags = control && control->TakesDrags();
    // A control that takes drags shuts out the scroll views around it: with `scrollView` null, the
    // loop below skips them all.
    const Ref<ScrollView> scrollView = controlDrags ? nullptr : NearestEnabled<ScrollView>(target);
    dragEndsClick = scrollView || target->GetInParents<Canvas>()->mode == Canvas::Mode::World;

    for (Ref<Node> at = target; at; at = at->Parent()) {
      for (const auto& component : at->OwnedComponents()) {
        // Of nested scroll views only the nearest enabled one listens, so that one drag does not
        // move two contents.
        const bool otherScrollView = dynamic_cast<ScrollView*>(component.get()) && component.get() != scrollView.Get();
        if (component->Enabled() && !otherScrollView && dynamic_cast<PointerListener*>(component.get())) {
          listeners.emplace_back(*component);
        }
      }
    }
  }

  void Begin() {
    if (control) control->SetPressed(true);
    Tell(&PointerListener::OnPointerDown);
    TellControl([&](Control& pressed) { pressed.OnPress(event); });
  }

  // Also runs in the frame of the press itself, so `OnHold` follows `OnPress` at once, with no
  // movement yet.
  void Hold() {
    event.delta = Devices::PointerPosition() - event.position;
    event.position = Devices::PointerPosition();
    if (!event.dragging && distance(event.position, event.pressPosition) > dragThresholdPixels) {
      event.dragging = true;
      // Without its control the press can no longer end in a click. The frame that begins a drag
      // also gets its first `OnDrag`.
      if (dragEndsClick) LetGoOfControl();
      Tell(&PointerListener::OnBeginDrag);
    }
    if (event.dragging) Tell(&PointerListener::OnDrag);
    if (control && control->TakesDrags()) TellControl([&](Control& pressed) { pressed.OnHold(event); });
  }

  void End(bool mayClick) {
    Tell(&PointerListener::OnPointerUp);
    // Must come before `LetGoOfControl`, which empties `control`. Releasing over another control,
    // or over none, is no click.
    if (mayClick && control && NearestEnabled<Control>(UiEvents::NodeAt(event.position)) == control) {
      TellControl([](Control& pressed) { pressed.OnClick(); });
    }
    LetGoOfControl();
    if (event.dragging) Tell(&PointerListener::OnEndDrag);
  }

 private:
  void Tell(void (PointerListener::*call)(const PointerEvent&)) const {
    for (const Ref<Component>& listener : listeners) {
      // A listener may be destroyed during the press, even by the one called before it, so each is
      // tested just before its call.
      if (listener) Guarded(*listener, [&] { (dynamic_cast<PointerListener&>(*listener).*call)(event); });
    }
  }

  void TellControl(const std::function<void(Control&)>& call) const {
    if (control && control->Usable()) Guarded(*control, [&] { call(*control); });
  }

  void LetGoOfControl() {
    if (control) control->SetPressed(false);
    control = {};
  }

  PointerEvent event;
  Ref<Control> control;
  std::vector<Ref<Component>> listeners;
  bool dragEndsClick = false;
};

struct State {
  bool enabled = true;
  std::optional<Press> press;
  Ref<Control> hovered;
  Vec2 hoverPosition;
};

State state;

void UpdateHover() {
  // `exchange` stores the new position and answers the old one.
  const bool moved = std::exchange(state.hoverPosition, Devices::PointerPosition()) != Devices::PointerPosition();
  if (moved || Time::FrameCount() % framesBetweenHoverChecks == 0) {
    state.hovered = NearestEnabled<Control>(UiEvents::NodeAt(state.hoverPosition));
  }
}

}  // namespace

void UiEvents::SetEnabled(bool enabled) { state.enabled = enabled; }
bool UiEvents::Enabled() { return state.enabled; }

void UiEvents::DeliverPresses() {
  if (!state.enabled) return;
  UpdateHover();

  if (Devices::Wheel() != 0) {
    const Ref<ScrollView> scrollView = NearestEnabled<ScrollView>(NodeAt(Devices::PointerPosition()));
    if (scrollView) scrollView->ScrollByWheel(Devices::Wheel());
  }
  if (Devices::ButtonPressed(0)) {
    if (const Ref<Node> target = NodeAt(Devices::PointerPosition())) state.press.emplace(target).Begin();
  }
  if (state.press) state.press->Hold();
}

void UiEvents::DeliverReleases() {
  if (!state.press || (state.enabled && Devices::ButtonHeld(0))) return;
  // The press leaves `state` before its handlers run, so a click that calls `Reset` does not
  // destroy the `Press` still at work.
  std::exchange(state.press, std::nullopt)->End(state.enabled);
}

void UiEvents::Reset() { state = {}; }

bool Control::Usable() const {
  if (!interactable || !Running()) return false;
  for (Ref<Node> at = node; at; at = at->Parent()) {
    // One enabled group at or above the control that is not interactable is enough to block it.
    const Ref<CanvasGroup> group = at->Get<CanvasGroup>();
    if (group && group->Enabled() && !group->interactable) return false;
  }
  return true;
}

bool Control::Hovered() const { return state.enabled && state.hovered.Get() == this && Usable(); }

}  // namespace sorvane
