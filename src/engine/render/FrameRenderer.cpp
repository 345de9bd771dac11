/*
 * Draws one frame with a scene pass, a blur for cameras that ask for it and an interface pass, all
 * kept from frame to frame. Cameras with targets go first, then those on the screen, which share
 * one smoothed surface that is resolved before the overlays are added. ShowFrame draws every time
 * and notes the frame number, by which ReadFrame tells whether the picture can be used again. The
 * passes come into being at first use and last until Reset.
 */
#include "engine/render/FrameRenderer.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderStats.h"
#include "engine/render/gl/Custody.h"
#include "engine/render/passes/BlurPass.h"
#include "engine/render/passes/ScenePass.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

namespace sorvane {
namespace {

/// Overlays are flat, but their nodes may be turned or stand off the plane by this many pixels.
constexpr float overlayDepth = 10000;

class Passes {
 public:
  void DrawCamera(const Camera& camera, const gl::Surface& surface) {
    if (!scenePass) scenePass.emplace();
    scenePass->Draw(camera, surface, interfacePass);
    if (!camera.blur) return;
    if (!blurPass) blurPass.emplace();
    blurPass->Apply(surface);
  }

  void DrawFrame() {
    RenderStats::Last() = {};
    gl::Custody::Renderer().BeginFrame(Time::Elapsed());
    // The surface is made anew only when the screen's size has changed, so it normally outlives
    // the frame.
    if (!screen || screen->flat.width != Screen::Width() || screen->flat.height != Screen::Height()) {
      screen.emplace(Screen::Width(), Screen::Height());
    }
    DrawCameras();
    DrawOverlays();
    gl::Custody::Renderer().EndFrame();
  }

  void ReleaseScene() {
    if (scenePass) scenePass->ReleaseScene();
  }

  std::optional<gl::Surface> screen;
  std::int64_t shownFrame = -1;

 private:
  void DrawCameras() {
    std::vector<Camera*> cameras = ActiveSet<Camera>::All();
    // Stable, so cameras with equal order keep the order in which the active set lists them.
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    // DrawIntoTarget returns at once for a camera without a target, so this loop draws only the
    // others.
    for (const Camera* camera : cameras) FrameRenderer::DrawIntoTarget(*camera);
    std::erase_if(cameras, [](const Camera* camera) { return camera->target != nullptr; });

    if (cameras.empty()) {
      screen->flat.Bind();
      gl::Clear(Colors::black);
      return;
    }
    // Only the first camera matters here: if it clears nothing, the last frame's picture would
    // show through.
    if (!cameras.front()->clearsColor) {
      screen->BindSmoothed();
      gl::Clear(Colors::black);
    }
    for (const Camera* camera : cameras) DrawCamera(*camera, *screen);
    screen->Resolve();
  }

  void DrawOverlays() {
    std::vector<Canvas*> canvases = ActiveSet<Canvas>::All();
    std::ranges::stable_sort(canvases, {}, &Canvas::order);
    const Vec2 size = Screen::Size();
    // One unit is one pixel, with the origin at the lower left: on a 1920 by 1080 screen, (960,
    // 540) lands in the middle.
    interfacePass.Begin(glm::orthoLH_NO(0.0F, size.x, 0.0F, size.y, -overlayDepth, overlayDepth), size);
    for (const Canvas* canvas : canvases) {
      if (canvas->mode == Canvas::Mode::Overlay) interfacePass.Add(*canvas);
    }
    interfacePass.Flush();
  }

  InterfacePass interfacePass;
  std::optional<ScenePass> scenePass;
  std::optional<BlurPass> blurPass;
};

std::optional<Passes> passes;

Passes& GetPasses() { return passes ? *passes : passes.emplace(); }

}  // namespace

RenderStats& RenderStats::Last() {
  static RenderStats stats;
  return stats;
}

void FrameRenderer::ShowFrame() {
  Passes& all = GetPasses();
  all.DrawFrame();
  all.shownFrame = Time::FrameCount();
  if (Window::Visible()) {
    all.screen->flat.Show();
    Window::Present();
  } else {
    glFinish();  // So that the time it took is the time of the drawing.
  }
}

TexturePtr FrameRenderer::ReadFrame() {
  Passes& all = GetPasses();
  if (all.shownFrame != Time::FrameCount()) {
    Canvas::LayOutAll();
    all.DrawFrame();
  }
  return all.screen->Read();
}

void FrameRenderer::DrawIntoTarget(const Camera& camera) {
  if (!camera.target) return;
  Passes& all = GetPasses();
  gl::Custody::Renderer().FreeGivenUp();
  const gl::Surface& surface = gl::Surface::Of(*camera.target);
  all.DrawCamera(camera, surface);
  surface.Resolve();
}

void FrameRenderer::ReleaseScene() {
  // Looks at `passes` itself, since GetPasses would create passes merely to empty them.
  if (passes) passes->ReleaseScene();
  gl::Custody::Renderer().ReleaseScene();
}

void FrameRenderer::Reset() { passes.reset(); }

}  // namespace sorvane
