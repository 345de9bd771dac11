#pragma once

#include <optional>
#include <string>

#include "engine/base/Geometry.h"

/// The process's one window and its OpenGL ES context. Both last until the process ends.
namespace sorvane::Window {

/// A window of `size` that the player cannot make smaller than `smallest`, as far as the desktop has room. Throws
/// `FatalError` when there is no display, or no OpenGL ES 3.
void Open(const std::string& title, const Vec2& size, const Vec2& smallest);

/// Makes sure there is a context: the window's, or else one that needs no display.
void RequireContext();

struct News {
  bool closed = false;
  std::optional<bool> focused;
};

/// Passes the player's input to `InputFeed` and the window's size to `Screen`.
News PumpEvents();

/// Open, and neither minimised nor hidden.
bool Visible();

void Present();

}  // namespace sorvane::Window
