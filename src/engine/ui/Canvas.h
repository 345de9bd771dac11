#pragma once

#include <optional>

#include "engine/base/Geometry.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace sorvane {

/// The top of a tree of interface nodes, which are drawn in tree order. Its node needs a `UiRect`; `Create` adds both.
/// A disabled canvas is neither drawn nor pressed.
class Canvas final : public Component {
 public:
  enum class Mode {
    Overlay,  ///< Over everything; world positions of its nodes are screen pixels.
    Camera,   ///< Fills the view of `camera` at `planeDistance`, among what that camera draws.
    World,    ///< Wherever its node stands, for the cameras that see its layer. It reads correctly along its +z.
  };

  Mode mode = Mode::Overlay;
  Ref<Camera> camera;  ///< In the world: the camera it is pressed through; the main one when empty.
  float planeDistance = 10;
  int order = 0;  ///< Higher orders are drawn later and pressed first.

  /// On the screen, the canvas is scaled as large as it can be while it still holds this size.
  Vec2 referenceSize{1280, 720};

  /// In the world: drawn over whatever stands in front of it.
  bool alwaysOnTop = false;

  explicit Canvas(Mode mode = Mode::Overlay) : mode(mode) {}

  /// Top-level without a parent.
  static Ref<Canvas> Create(std::string name, Mode mode, const Ref<Node>& parent = {});

  /// Pixels for each unit of a canvas on the screen.
  float ScaleFactor() const;

  Vec2 WorldToScreen(const Vec3& point) const;

  /// Where a screen point meets the plane of one of its nodes, in that node's space.
  std::optional<Vec2> ScreenToLocal(const Node& at, const Vec2& point) const;

  /// Sizes and places the canvas, and lays out its nodes.
  void Layout();
  static void LayOutAll();

  /// The camera that shows a canvas which is not an overlay.
  Ref<Camera> Viewer() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec2 PixelSize() const;
};

/// Fades, or deafens, everything at and below its node.
class CanvasGroup final : public Component {
 public:
  float opacity = 1;
  bool interactable = true;   ///< Else its controls ignore presses.
  bool blocksPointer = true;  ///< Else presses pass through.
};

/// Cuts the drawing and pressing of everything below its node to the node's rectangle.
class RectMask final : public Component {};

}  // namespace sorvane
