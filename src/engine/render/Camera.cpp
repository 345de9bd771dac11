/*
 * Converts between the world, the view and the pixels of the picture, and finds the main camera
 * among the enabled ones. The projection and the point conversions all rest on `Lens`, which gives
 * the scale at a distance and the pixel on the view's axis. A change to the framing belongs there,
 * so that picking a point keeps matching what is drawn.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <utility>

#include "engine/platform/Screen.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/Node.h"

namespace sorvane {
namespace {

/// The composed area in pixels.
Rect ComposedPixels(const Camera& camera) {
  const Vec2 size = camera.PixelSize();
  return {camera.composedArea.min * size, camera.composedArea.max * size};
}

/// How much taller the view is drawn than its field of view says.
float Widening(const Camera& camera, const Rect& area) {
  // An area narrower than the composed picture needs more height to keep the width: composed for 2
  // and shown at 1, the factor is 2. A wider area gives 1.
  const float aspect = area.Width() / area.Height();
  return camera.composedAspect > 0 ? std::max(camera.composedAspect / aspect, 1.0F) : 1.0F;
}

/// World units across one pixel at that distance, and the pixel that the view's axis passes through.
std::pair<float, Vec2> Lens(const Camera& camera, float depth) {
  const Rect area = ComposedPixels(camera);
  // A perspective view grows with distance, an orthographic one does not. At 90 degrees and
  // distance 10 half the height is 10, so an area 1000 pixels high has 0.02 units per pixel.
  const float halfHeight =
      (camera.orthographic ? camera.orthographicSize : depth * std::tan(Radians(camera.fieldOfView) / 2)) *
      Widening(camera, area);
  return {2 * halfHeight / area.Height(), area.Center()};
}

/// Where a pixel lies across the view at that distance, in the camera's space.
Vec2 Across(const Camera& camera, const Vec2& pixel, float depth) {
  const auto [unitsPerPixel, axis] = Lens(camera, depth);
  return (pixel - axis) * unitsPerPixel;
}

}  // namespace

Ref<Camera> Camera::Main() {
  Camera* first = nullptr;
  for (Camera* camera : ActiveSet<Camera>::All()) {
    // A tagged camera wins at once, even one with a target. Otherwise the lowest order wins, the
    // earlier in the set on a tie; with no candidate the result is null.
    if (camera->node->tag == "MainCamera") return camera;
    if (!camera->target && (!first || camera->order < first->order)) first = camera;
  }
  return first;
}

void Camera::Render() { FrameRenderer::DrawIntoTarget(*this); }

float Camera::UnitsPerPixel(float depth) const { return Lens(*this, depth).first; }

Vec2 Camera::PixelSize() const { return target ? Vec2{target->Width(), target->Height()} : Screen::Size(); }
float Camera::Aspect() const { return PixelSize().x / PixelSize().y; }

// The inverse of the node's placement: the position is taken off first, then the rotation is
// undone by its conjugate.
Mat4 Camera::View() const { return Compose({}, glm::conjugate(node->Rotation())) * Compose(-node->Position()); }

Mat4 Camera::Projection() const {
  // The frustum's sides are measured on the near plane. They are uneven when the composed area is
  // off centre: for the lower half of a picture 100 pixels high, the axis is at pixel 25, with 25
  // below and 75 above.
  const float depth = orthographic ? 0 : nearPlane;
  const Vec2 lowest = Across(*this, {}, depth);
  const Vec2 highest = Across(*this, PixelSize(), depth);
  if (!orthographic) {
    Mat4 projection = glm::frustumLH_NO(lowest.x, highest.x, lowest.y, highest.y, nearPlane, farPlane);
    // That function shifts an off-centre view the wrong way for a left-handed space, whose w is +z.
    projection[2][0] = -projection[2][0];
    projection[2][1] = -projection[2][1];
    return projection;
  }
  return glm::orthoLH_NO(lowest.x, highest.x, lowest.y, highest.y, nearPlane, farPlane);
}

Ray Camera::ScreenPointToRay(const Vec2& point) const {
  // At distance 1 the offset across the view is the slope of the ray. Orthographic rays are all
  // parallel to the axis.
  const Vec2 slope = orthographic ? Vec2{} : Across(*this, point, 1);
  return {ScreenToWorld({point, nearPlane}), node->TransformDirection(Normalized(Vec3{slope, 1}))};
}

Vec3 Camera::ScreenToWorld(const Vec3& point) const { return ViewportToWorld(point / Vec3{PixelSize(), 1}); }
Vec3 Camera::WorldToScreen(const Vec3& point) const { return WorldToViewport(point) * Vec3{PixelSize(), 1}; }

Vec3 Camera::ViewportToWorld(const Vec3& point) const {
  return node->Position() + node->TransformDirection({Across(*this, Vec2(point) * PixelSize(), point.z), point.z});
}

Vec3 Camera::WorldToViewport(const Vec3& point) const {
  const Vec3 seen = node->InverseTransformDirection(point - node->Position());
  const auto [unitsPerPixel, axis] = Lens(*this, seen.z);
  // In a perspective view a point level with the camera has no place in the picture; this avoids
  // dividing by zero.
  if (unitsPerPixel == 0) return {composedArea.Center(), seen.z};
  return {(Vec2(seen) / unitsPerPixel + axis) / PixelSize(), seen.z};
}

void Camera::OnEnable() { ActiveSet<Camera>::Join(this); }
void Camera::OnDisable() { ActiveSet<Camera>::Leave(this); }

}  // namespace sorvane
