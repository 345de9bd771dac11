#pragma once

#include "engine/render/Texture.h"

namespace sorvane {

class Camera;

/// Draws the scene as it stands: the cameras with targets, those on the screen in their order, then the overlays.
namespace FrameRenderer {

/// Draws the frame and, when there is a window, shows it.
void ShowFrame();

/// This frame's picture, drawn if it has not been.
TexturePtr ReadFrame();

void DrawIntoTarget(const Camera& camera);

/// Once a scene has been dropped, before the next is drawn: gives back what the renderer held for it.
void ReleaseScene();

/// Lets go of what the passes hold.
void Reset();

}  // namespace FrameRenderer
}  // namespace sorvane
