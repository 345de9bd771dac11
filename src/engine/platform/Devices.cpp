/*
 * Collects input as a queue of reports and turns it into one steady picture per frame. InputFeed's
 * setters only queue; BeginFrame clears what belonged to the last frame, applies reports in order
 * until one has to wait, then works out the touches from fingers, gesture or mouse. Devices reads
 * the result, which stays as it is until the next BeginFrame or Reset. All of it lives in one
 * shared state.
 */
#include "engine/platform/Devices.h"

#include <algorithm>
#include <array>
#include <deque>
#include <optional>

#include "engine/platform/InputFeed.h"
#include "engine/platform/MouseGesture.h"

namespace sorvane {
namespace {

constexpr float axisScale = 0.1F;

/// A button or key.
struct Switch {
  bool held = false;
  bool changed = false;

  /// It changes once a frame at most; false when this change has to wait.
  bool Set(bool down) {
    // A repeated report changes nothing and counts as applied, so it never blocks the queue.
    if (down == held) return true;
    // When a press and its release come together, the release stays queued and the press is seen
    // for one whole frame.
    if (changed) return false;
    held = down;
    changed = true;
    return true;
  }
};

struct State {
  /// Each applies one report, or answers false to wait for the next frame.
  std::deque<std::function<bool()>> reports;

  Vec2 pointer;
  Vec2 pointerDelta;
  std::array<Switch, 3> buttons;
  std::array<Switch, static_cast<std::size_t>(KeyCode::Count)> keys;
  float wheel = 0;
  std::string typed;

  // The real fingers, as reported. `touches` below is what Devices hands out, and may be made up
  // from the mouse.
  std::vector<Touch> fingers;
  // The finger that also acts as pointer and button 0. When it lifts, no other finger takes over;
  // the role is given again only to a finger that comes down with none listed.
  std::optional<int> pointingFinger;
  MouseGesture gesture;
  std::vector<Touch> touches;
};

State state;

// An unknown button reads as one that is never held and never changes.
Switch ButtonState(int button) {
  return button >= 0 && button < std::ssize(state.buttons) ? state.buttons[button] : Switch{};
}
Switch& KeyState(KeyCode key) { return state.keys.at(static_cast<std::size_t>(key)); }

/// A press or release is seen where it happened, so the pointer rests for the remainder of that frame.
bool MovePointer(const Vec2& position) {
  if (state.buttons[0].changed || state.buttons[1].changed) return false;
  state.pointerDelta += position - state.pointer;
  state.pointer = position;
  return true;
}

// Adds, moves or ends one finger and lets the pointing one drive the pointer and button 0 as well.
// False leaves the report queued.
bool ApplyFinger(int fingerId, const Vec2& position, bool down) {
  const auto finger = std::ranges::find(state.fingers, fingerId, &Touch::fingerId);
  if (finger == state.fingers.end()) {
    // The end of a finger that is not listed has nothing to do, and is done with.
    if (!down) return true;
    if (state.fingers.empty()) {
      // Comes before any change, so a report that has to wait leaves nothing half applied. Once it
      // succeeds, button 0 has not changed this frame and can be set.
      if (!MovePointer(position)) return false;
      state.buttons[0].Set(true);
      state.pointingFinger = fingerId;
    }
    state.fingers.push_back({fingerId, position, {}, TouchPhase::Began});
    return true;
  }

  // Began and Ended each last a whole frame, so further reports for this finger wait. A quick tap
  // is Began in one frame and Ended in the next.
  if (finger->phase == TouchPhase::Began || finger->phase == TouchPhase::Ended) return false;
  if (state.pointingFinger == fingerId) {
    MovePointer(position);
    state.buttons[0].Set(down);
    if (!down) state.pointingFinger.reset();
  }
  // Several moves in one frame add up: 3 and then 4 pixels give 7.
  finger->deltaPosition += position - finger->position;
  finger->position = position;
  finger->phase = down ? TouchPhase::Moved : TouchPhase::Ended;
  return true;
}

void ForgetLastFrame() {
  for (Switch& button : state.buttons) button.changed = false;
  for (Switch& key : state.keys) key.changed = false;
  state.pointerDelta = {};
  state.wheel = 0;
  state.typed.clear();
  // A finger that ended was listed for the whole of last frame and goes now; the others rest until
  // a report moves them.
  std::erase_if(state.fingers, [](const Touch& finger) { return finger.phase == TouchPhase::Ended; });
  for (Touch& finger : state.fingers) finger = {finger.fingerId, finger.position, {}, TouchPhase::Stationary};
}

// Real fingers come first, then the pair that the gesture pretends, then the left button as a
// single finger with id 0.
std::vector<Touch> CurrentTouches() {
  if (!state.fingers.empty()) return state.fingers;
  if (!state.gesture.Fingers().empty()) return state.gesture.Fingers();
  const Switch left = state.buttons[0];
  if (!left.held) return {};
  // The movement that led up to the press is left out, so the touch begins with no delta.
  if (left.changed) return {{0, state.pointer, {}, TouchPhase::Began}};
  return {{0, state.pointer, state.pointerDelta,
           state.pointerDelta == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved}};
}

float KeyAxis(KeyCode negative, KeyCode positive) {
  // Both keys held cancel out to 0; either alone gives -1 or 1.
  return static_cast<float>(int{KeyState(positive).held} - int{KeyState(negative).held});
}

}  // namespace

void InputFeed::MoveMouse(const Vec2& position) {
  state.reports.emplace_back([position] { return MovePointer(position); });
}

void InputFeed::SetButton(int button, bool down) {
  // Checked here, so the queued report can index the buttons without a check.
  if (button < 0 || button >= std::ssize(state.buttons)) return;
  state.reports.emplace_back([button, down] { return state.buttons[button].Set(down); });
}

void InputFeed::TurnWheel(float steps) {
  state.reports.emplace_back([steps] {
    state.wheel += steps;
    return true;
  });
}

void InputFeed::SetFinger(int fingerId, const Vec2& position, bool down) {
  state.reports.emplace_back([=] { return ApplyFinger(fingerId, position, down); });
}

void InputFeed::SetKey(KeyCode key, bool down) {
  state.reports.emplace_back([key, down] { return KeyState(key).Set(down); });
}

void InputFeed::Type(std::string text) {
  state.reports.emplace_back([text = std::move(text)] {
    // An editing key that came first must act first.
    if (std::ranges::any_of(state.keys, &Switch::changed)) return false;
    state.typed += text;
    return true;
  });
}

void InputFeed::ReleaseAll() {
  // Queues releases behind whatever is waiting, so a press still in the queue is let go too.
  // Releasing a button or key that is not held does nothing. The loop may walk the fingers because
  // SetFinger only adds reports.
  for (const Touch& finger : state.fingers) SetFinger(finger.fingerId, finger.position, false);
  for (int button = 0; button < std::ssize(state.buttons); ++button) SetButton(button, false);
  for (int key = 0; key < std::ssize(state.keys); ++key) SetKey(static_cast<KeyCode>(key), false);
}

void InputFeed::BeginFrame(const std::function<bool()>& wheelIsTaken) {
  // Has to come first, as the changed marks and phases of the last frame are what made reports
  // wait. The first report that still waits stops the loop, so none overtakes another.
  ForgetLastFrame();
  while (!state.reports.empty() && state.reports.front()()) state.reports.pop_front();

  const Switch right = state.buttons[1];
  // The wheel's owner is asked only when it turned. Movement in the frame of the right button's
  // press is not part of the drag.
  state.gesture.Update(state.wheel != 0 && !wheelIsTaken() ? state.wheel : 0, right.held,
                       right.held && !right.changed ? state.pointerDelta.x : 0);
  if (state.buttons[0].held && !right.held) state.gesture = {};  // A press cuts the wheel's glide short.
  // Comes last, since it reads the fingers, buttons and gesture settled above.
  state.touches = CurrentTouches();
}

// Drops the queued reports as well.
void InputFeed::Reset() { state = {}; }

Vec2 Devices::PointerPosition() { return state.pointer; }

bool Devices::ButtonHeld(int button) { return ButtonState(button).held; }
// A switch changes at most once a frame, so changed and held together mean that it went down in
// this one.
bool Devices::ButtonPressed(int button) { return ButtonState(button).changed && ButtonHeld(button); }
bool Devices::ButtonReleased(int button) { return ButtonState(button).changed && !ButtonHeld(button); }

const std::vector<Touch>& Devices::Touches() { return state.touches; }
bool Devices::TouchesFromMouse() { return state.fingers.empty(); }

bool Devices::KeyHeld(KeyCode key) { return KeyState(key).held; }
bool Devices::KeyPressed(KeyCode key) { return KeyState(key).changed && KeyHeld(key); }
bool Devices::KeyReleased(KeyCode key) { return KeyState(key).changed && !KeyHeld(key); }

float Devices::Axis(std::string_view name) {
  if (name == "Horizontal") return KeyAxis(KeyCode::Left, KeyCode::Right);
  if (name == "Vertical") return KeyAxis(KeyCode::Down, KeyCode::Up);
  // A pointer moved by 20 pixels answers 2.
  if (name == "Mouse X") return state.pointerDelta.x * axisScale;
  if (name == "Mouse Y") return state.pointerDelta.y * axisScale;
  if (name == "Mouse ScrollWheel") return state.wheel * axisScale;
  return 0;
}

float Devices::Wheel() { return state.wheel; }
const std::string& Devices::TypedText() { return state.typed; }

}  // namespace sorvane
