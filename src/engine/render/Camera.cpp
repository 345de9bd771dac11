#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/Screen.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/Node.h"

namespace sorvane {
namespace {

/// How much taller the view is drawn than its field of view says.
float Widening(const Camera& camera) {
  return camera.composedAspect > 0 ? std::max(camera.composedAspect / camera.Aspect(), 1.0F) : 1.0F;
}

/// Half the width and height of the view at that distance.
Vec2 HalfExtent(const Camera& camera, float depth) {
  const float halfHeight =
      (camera.orthographic ? camera.orthographicSize : depth * std::tan(Radians(camera.fieldOfView) / 2)) *
      Widening(camera);
  return {halfHeight * camera.Aspect(), halfHeight};
}

}  // namespace

Ref<Camera> Camera::Main() {
  Camera* first = nullptr;
  for (Camera* camera : ActiveSet<Camera>::All()) {
    if (camera->node->tag == "MainCamera") return camera;
    if (!camera->target && (!first || camera->order < first->order)) first = camera;
  }
  return first;
}

void Camera::Render() { FrameRenderer::DrawIntoTarget(*this); }

Vec2 Camera::PixelSize() const { return target ? Vec2{target->Width(), target->Height()} : Screen::Size(); }
float Camera::Aspect() const { return PixelSize().x / PixelSize().y; }

Mat4 Camera::View() const { return Compose({}, glm::conjugate(node->Rotation())) * Compose(-node->Position()); }

float Camera::DrawnFieldOfView() const {
  return 2 * Degrees(std::atan(std::tan(Radians(fieldOfView) / 2) * Widening(*this)));
}

Mat4 Camera::Projection() const {
  if (!orthographic) return glm::perspectiveLH_NO(Radians(DrawnFieldOfView()), Aspect(), nearPlane, farPlane);
  const Vec2 half = HalfExtent(*this, 0);
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Ray Camera::ScreenPointToRay(const Vec2& point) const {
  const Vec2 slope = orthographic ? Vec2{} : (point / PixelSize() * 2.0F - 1.0F) * HalfExtent(*this, 1);
  return {ScreenToWorld({point, nearPlane}), node->TransformDirection(Normalized(Vec3{slope, 1}))};
}

Vec3 Camera::ScreenToWorld(const Vec3& point) const { return ViewportToWorld(point / Vec3{PixelSize(), 1}); }
Vec3 Camera::WorldToScreen(const Vec3& point) const { return WorldToViewport(point) * Vec3{PixelSize(), 1}; }

Vec3 Camera::ViewportToWorld(const Vec3& point) const {
  return node->Position() +
         node->TransformDirection({(Vec2(point) * 2.0F - 1.0F) * HalfExtent(*this, point.z), point.z});
}

Vec3 Camera::WorldToViewport(const Vec3& point) const {
  const Vec3 seen = node->InverseTransformDirection(point - node->Position());
  const Vec2 half = HalfExtent(*this, seen.z);
  return {half.y == 0 ? Vec2{0.5F} : Vec2(seen) / half * 0.5F + 0.5F, seen.z};
}

void Camera::OnEnable() { ActiveSet<Camera>::Join(this); }
void Camera::OnDisable() { ActiveSet<Camera>::Leave(this); }

}  // namespace sorvane
