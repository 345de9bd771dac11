/*
 * Opens the one window with its OpenGL ES context through SDL and turns SDL's events into engine
 * input. `Open` makes a visible window, while `RequireContext` makes a hidden one only if there is
 * no context yet. `window`, `context` and `onDisplay` are shared by all of it and are set once
 * creation succeeds. After that `PumpEvents` drains the event queue: positions are converted to
 * screen pixels with y upwards and go to `InputFeed`, sizes go to `Screen`, and closing and focus
 * come back as `News`.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/Engine.h"
#include "engine/platform/InputFeed.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"

namespace sorvane::Window {
namespace {

/// A window smaller than this on either side is of no use, whatever else it is asked to hold.
constexpr int smallestSide = 320;

/// Of the desktop, leaving room for the title bar.
constexpr float largestShare = 0.92F;

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
// True only for a window made by `Open`. With the hidden one it stays false, so `PumpEvents` polls
// nothing and `Visible` is false.
bool onDisplay = false;

[[noreturn]] void Fail(std::string_view what) { throw FatalError(fmt::format("{} ({}).", what, SDL_GetError())); }

// The hints are set before the video subsystem starts, as some are read only then. With touch-made
// mouse events off, a finger is not reported a second time as a mouse; with click-through on, the
// click that focuses the window also reaches the game.
void StartVideo() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
}

// The attributes must come before the window, since SDL picks its pixel format from them. A window
// that could not be made leaves `context` null too, so one check covers both failures.
void Create(const std::string& title, int width, int height, Uint32 flags) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            SDL_WINDOW_OPENGL | flags);
  context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) Fail("This machine offers no OpenGL ES 3");
}

void RequireDisplay() {
  // A variable that is set but empty counts as not set.
  const auto isSet = [](const char* variable) { return std::getenv(variable) && *std::getenv(variable) != '\0'; };
  if (!isSet("SDL_VIDEODRIVER")) {
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) throw FatalError("There is no display to open a window on.");
    // X11 is tried first even under Wayland, which is the fallback. A driver named in the
    // environment skips this choice.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  }
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  StartVideo();
}

// Shrinks both sides by the same factor, so the shape is kept. For 1000 by 2000 on a desktop of
// 1920 by 1000, `room` is 1.92 and 0.5, `fit` is 0.5, and the result is 500 by 1000 times 0.92, or
// 460 by 920. A size that fits is returned unchanged.
Vec2 FittedToDesktop(const Vec2& size) {
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
  const Vec2 room = Vec2{desktop.w, desktop.h} / size;
  const float fit = std::min(room.x, room.y);
  return fit < 1 ? size * fit * largestShare : size;
}

/// The smallest window, where the desktop has room for it.
Vec2 SmallestOnDesktop(const Vec2& smallest) {
  const Vec2 wanted = glm::max(smallest, Vec2{smallestSide});
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return wanted;
  // The desktop caps the wish, but `smallestSide` has the last word: 800 by 600 becomes 640 by 480
  // on a desktop of that size, and 640 by 320 on one only 300 high.
  return glm::max(glm::min(wanted, Vec2{desktop.w, desktop.h}), Vec2{smallestSide});
}

void SetIcon() {
  const TexturePtr icon = Resources::LoadTexture("Sprites/WindowIcon");
  if (!icon) return;
  const std::span<const Color32> pixels = icon->Pixels();  // A damaged one has its size only once decoded.
  std::vector<Color32> rows;
  // The texture's rows run from the bottom up and the surface's from the top down, so they are
  // copied in reverse order.
  for (int y = icon->Height() - 1; y >= 0; --y) {
    const auto row = pixels.subspan(static_cast<std::size_t>(y) * icon->Width(), icon->Width());
    rows.insert(rows.end(), row.begin(), row.end());
  }
  // The surface borrows the memory of `rows`, which must therefore outlive it. SDL keeps its own
  // copy of the icon, so the surface can be freed at once.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), icon->Width(), icon->Height(), 32,
                                                            icon->Width() * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

void ReportSize() {
  // Without a window manager, nothing else holds the window to its smallest size.
  int shownWidth = 0;
  int shownHeight = 0;
  int leastWidth = 0;
  int leastHeight = 0;
  SDL_GetWindowSize(window, &shownWidth, &shownHeight);
  SDL_GetWindowMinimumSize(window, &leastWidth, &leastHeight);
  if (shownWidth < leastWidth || shownHeight < leastHeight) {
    SDL_SetWindowSize(window, std::max(shownWidth, leastWidth), std::max(shownHeight, leastHeight));
  }
  int width = 0;
  int height = 0;
  // The drawable size is in pixels, which on a high-density display can be more than the window's
  // own units.
  SDL_GL_GetDrawableSize(window, &width, &height);
  Screen::Resize(width, height);
}

/// From shares of the window, counted from its top left.
Vec2 ToScreen(float x, float y) { return Vec2{x, 1 - y} * Screen::Size(); }

// Mouse positions come in window units, so they are turned into shares first. In a window of 800
// by 600 with a screen of 1600 by 1200, (200, 150) is a share of 0.25 each way and lands on (400,
// 900).
void ReportMouse(int x, int y) {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(window, &width, &height);
  const Vec2 share = Vec2{x, y} / Vec2{width, height};
  InputFeed::MoveMouse(ToScreen(share.x, share.y));
}

void ReportButton(const SDL_MouseButtonEvent& event) {
  // The position goes first, so that the press counts where it happened even if no motion event
  // came before it.
  ReportMouse(event.x, event.y);
  if (event.button == SDL_BUTTON_LEFT) InputFeed::SetButton(0, event.state == SDL_PRESSED);
  if (event.button == SDL_BUTTON_RIGHT) InputFeed::SetButton(1, event.state == SDL_PRESSED);
}

void ReportKey(const SDL_KeyboardEvent& event) {
  static const std::map<SDL_Keycode, KeyCode> keys = {
      {SDLK_ESCAPE, KeyCode::Escape},   {SDLK_RETURN, KeyCode::Return},
      {SDLK_KP_ENTER, KeyCode::Return}, {SDLK_BACKSPACE, KeyCode::Backspace},
      {SDLK_DELETE, KeyCode::Delete},   {SDLK_TAB, KeyCode::Tab},
      {SDLK_SPACE, KeyCode::Space},     {SDLK_LEFT, KeyCode::Left},
      {SDLK_RIGHT, KeyCode::Right},     {SDLK_UP, KeyCode::Up},
      {SDLK_DOWN, KeyCode::Down},       {SDLK_HOME, KeyCode::Home},
      {SDLK_END, KeyCode::End}};
  const auto key = keys.find(event.keysym.sym);
  if (key == keys.end()) return;
  if (event.repeat) {
    if (key->second == KeyCode::Escape) return;  // Holding the back key must not back out of the game.
    // A repeat is fed as a release and a new press, so that a held arrow or Backspace keeps
    // acting.
    InputFeed::SetKey(key->second, false);
  }
  InputFeed::SetKey(key->second, event.state == SDL_PRESSED);
}

void ReportFinger(const SDL_TouchFingerEvent& event) {
  // Only touch screens count: the fingers on a trackpad are not places in the window.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  InputFeed::SetFinger(static_cast<int>(event.fingerId), ToScreen(event.x, event.y), event.type != SDL_FINGERUP);
}

// `focused` stays empty when the focus did not change, and the last change wins when there were
// several. `closed` is never taken back.
void Report(const SDL_Event& event, News& news) {
  switch (event.type) {
    case SDL_QUIT:
      news.closed = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) ReportSize();
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) news.focused = true;
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) news.focused = false;
      break;
    case SDL_MOUSEMOTION:
      ReportMouse(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      ReportButton(event.button);
      break;
    case SDL_MOUSEWHEEL:
      InputFeed::TurnWheel(event.wheel.preciseY);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      ReportFinger(event.tfinger);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      ReportKey(event.key);
      break;
    case SDL_TEXTINPUT:
      InputFeed::Type(event.text.text);
      break;
    default:
      break;
  }
}

}  // namespace

void Open(const std::string& title, const Vec2& size, const Vec2& smallest) {
  RequireDisplay();
  const Vec2 least = SmallestOnDesktop(smallest);
  // The minimum is applied after the shrinking and can change the shape: 460 by 920 with a least
  // width of 600 opens as 600 by 920.
  const Vec2 fitted = glm::max(FittedToDesktop(size), least);
  Create(title, RoundToInt(fitted.x), RoundToInt(fitted.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  onDisplay = true;
  SDL_SetWindowMinimumSize(window, RoundToInt(least.x), RoundToInt(least.y));
  SDL_GL_SetSwapInterval(1);
  SetIcon();
  // Comes after the minimum is set, because it reads that back, and gives `Screen` its size before
  // the first event.
  ReportSize();
}

void RequireContext() {
  if (context) return;
  // The override priority is needed because an ordinary hint loses to `SDL_VIDEODRIVER` in the
  // environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  StartVideo();
  Create("", 1, 1, SDL_WINDOW_HIDDEN);
}

News PumpEvents() {
  News news;
  SDL_Event event;
  while (onDisplay && SDL_PollEvent(&event)) Report(event, news);
  return news;
}

bool Visible() { return onDisplay && !(SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)); }

void Present() { SDL_GL_SwapWindow(window); }

}  // namespace sorvane::Window
