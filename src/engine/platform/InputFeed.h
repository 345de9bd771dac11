#pragma once

#include <functional>
#include <string>

#include "engine/platform/Devices.h"

/// Where the window, or a script in its place, reports what the player does. Reports are queued, and `Devices` shows
/// them from the next frame on. Positions are pixels from the bottom left.
namespace sorvane::InputFeed {

void MoveMouse(const Vec2& position);
void SetButton(int button, bool down);
void TurnWheel(float steps);
void SetFinger(int fingerId, const Vec2& position, bool down);
void SetKey(KeyCode key, bool down);
void Type(std::string text);

/// Lets go of every button, finger and key, as when the window loses the focus.
void ReleaseAll();

/// Takes as many reports as one frame can show. `wheelIsTaken` is asked when the wheel turns; unless it says so, the
/// wheel pinches.
void BeginFrame(const std::function<bool()>& wheelIsTaken);

void Reset();

}  // namespace sorvane::InputFeed
