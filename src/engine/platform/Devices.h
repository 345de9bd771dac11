#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace sorvane {

/// Escape is the back key.
enum class KeyCode { Escape, Return, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End, Count };

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger, in pixels from the bottom left of the screen.
struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;  ///< Since the last frame.
  TouchPhase phase = TouchPhase::Began;
};

/// This frame's pointer, fingers and keys. A mouse does all that fingers do: the left button is one finger, the wheel
/// a two-finger pinch (unless it scrolls a list) and a right-button drag a two-finger twist. The first real finger is
/// also the pointer and its button 0.
namespace Devices {

Vec2 PointerPosition();

/// Button 0 is the left one, 1 the right one. A press and its release never fall into one frame.
bool ButtonHeld(int button);
bool ButtonPressed(int button);
bool ButtonReleased(int button);

/// A finger stays listed through the frame in which it ends. The mouse's finger is gone by then, so that a release is
/// seen with no finger on the screen.
const std::vector<Touch>& Touches();
/// Whether this frame's touches, if any, are the mouse's: its button's finger, or the two that the wheel and a
/// right-button drag pretend.
bool TouchesFromMouse();

bool KeyHeld(KeyCode key);
bool KeyPressed(KeyCode key);
bool KeyReleased(KeyCode key);

/// "Horizontal" and "Vertical" follow the arrow keys; "Mouse X" and "Mouse Y" the pointer's movement in tenths of a
/// pixel; "Mouse ScrollWheel" the wheel in tenths of a step.
float Axis(std::string_view name);

/// Wheel steps this frame, positive away from the player.
float Wheel();

/// What was typed this frame.
const std::string& TypedText();

}  // namespace Devices
}  // namespace sorvane
