#pragma once

#include <memory>

#include "engine/base/Geometry.h"

namespace sorvane {

class Texture;

/// The window's picture, in pixels from the bottom left.
namespace Screen {

int Width();
int Height();
Vec2 Size();

/// The density at which gestures feel right with a mouse. Desktop displays do not report a useful one.
float DotsPerInch();

/// A part of this frame's picture, opaque; what lies outside the screen is black. The frame is drawn if need be, so
/// call it after waiting for the end of the frame.
std::shared_ptr<Texture> ReadPixels(int x, int y, int width, int height);

/// The engine's part: the window changed.
void Resize(int width, int height);

}  // namespace Screen

/// The machine.
namespace System {
int ProcessorCount();
int MemoryMegabytes();
}  // namespace System

}  // namespace sorvane
