#pragma once

#include <memory>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace sorvane {

class RenderTexture;

/// Looks along its node's +z; the node's scale plays no part. Screen points are pixels from the bottom left of the
/// screen (or of the target), viewport points run from 0 to 1, and the z of either is the distance along the view.
class Camera final : public Component {
 public:
  float fieldOfView = 60;  ///< Vertical.
  /// The width over the height of the picture that the view is composed for; 0 for none. A narrower picture keeps the
  /// width of view that this one would have, and sees more above and below.
  float composedAspect = 0;
  /// The part of the picture, in viewport units, that the view is composed into: what `fieldOfView` and
  /// `composedAspect` say is seen fills it, centred on the view's axis, and the rest of the picture shows what lies
  /// around. The whole picture unless something covers part of it.
  Rect composedArea{{0, 0}, {1, 1}};
  float nearPlane = 0.3F;
  float farPlane = 1000;
  bool orthographic = false;
  float orthographicSize = 5;  ///< Half the height of the view.

  LayerMask layers = allLayers;
  int order = 0;  ///< Lower orders are drawn first.

  bool clearsColor = true;  ///< Else it draws over the cameras before it.
  Color clearColor = Colors::black;

  /// Drawn into in place of the screen, in every drawn frame while the camera is enabled.
  std::shared_ptr<RenderTexture> target;

  /// Blurs what this camera and those before it have drawn.
  bool blur = false;

  /// The enabled camera whose node is tagged "MainCamera"; else the first that is drawn on the screen.
  static Ref<Camera> Main();

  /// Draws into `target` now, enabled or not.
  void Render();

  Vec2 PixelSize() const;
  /// World units across one pixel at that distance ahead.
  float UnitsPerPixel(float depth) const;
  float Aspect() const;
  Mat4 View() const;
  Mat4 Projection() const;

  /// Starts on the near plane.
  Ray ScreenPointToRay(const Vec2& point) const;
  Vec3 ScreenToWorld(const Vec3& point) const;
  Vec3 WorldToScreen(const Vec3& point) const;
  Vec3 ViewportToWorld(const Vec3& point) const;
  Vec3 WorldToViewport(const Vec3& point) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sorvane
