/*
 * Holds the window's size for the rest of the engine, copies parts of the rendered frame and
 * passes on SDL's figures about the machine.
 */
#include "engine/platform/Screen.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>

#include "engine/render/FrameRenderer.h"

namespace sorvane {
namespace {

constexpr float gestureDensity = 430;

std::atomic<int> screenWidth = 1280;
std::atomic<int> screenHeight = 720;

}  // namespace

int Screen::Width() { return screenWidth; }
int Screen::Height() { return screenHeight; }
Vec2 Screen::Size() { return {Width(), Height()}; }
float Screen::DotsPerInch() { return gestureDensity; }

void Screen::Resize(int width, int height) {
  // Never below 1, so that code dividing by the size, as `MouseGesture::Update` does by the
  // height, never divides by zero.
  screenWidth = std::max(width, 1);
  screenHeight = std::max(height, 1);
}

TexturePtr Screen::ReadPixels(int x, int y, int width, int height) {
  TexturePtr picture = FrameRenderer::ReadFrame();
  const bool whole = x == 0 && y == 0 && width == picture->Width() && height == picture->Height();
  if (!whole) picture = picture->Cropped(x, y, width, height);
  // Done after the cropping, so that any area beyond the frame becomes opaque too.
  for (Color32& pixel : picture->EditPixels()) pixel.a = 255;
  return picture;
}

int System::ProcessorCount() { return SDL_GetCPUCount(); }
int System::MemoryMegabytes() { return SDL_GetSystemRAM(); }

}  // namespace sorvane
