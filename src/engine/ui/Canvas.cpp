/*
 * Fits canvases to the screen or to a camera's view, and converts points between the screen and
 * their nodes. `Layout` writes the size and transform of the canvas node, and `ScreenToLocal`
 * reads the transforms that follow from it, so a hit is tested against the last layout. Enabled
 * canvases stand in a shared set through which `LayOutAll` reaches them.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiRect.h"

namespace sorvane {

Ref<Canvas> Canvas::Create(std::string name, Mode mode, const Ref<Node>& parent) {
  const Ref<Node> top = parent ? parent->AddChild(std::move(name)) : Node::Create(std::move(name));
  // Added before the canvas, whose `OnEnable` runs a layout that needs it.
  const Ref<UiRect> rect = top->Add<UiRect>();
  const Ref<Canvas> canvas = top->Add<Canvas>(mode);
  if (mode != Mode::World && !canvas->Running()) rect->sizeDelta = canvas->referenceSize;
  return canvas;
}

Ref<Camera> Canvas::Viewer() const { return camera ? camera : Camera::Main(); }

Vec2 Canvas::PixelSize() const { return mode == Mode::Camera && Viewer() ? Viewer()->PixelSize() : Screen::Size(); }

float Canvas::ScaleFactor() const {
  // The smaller ratio wins so that the whole reference size fits: 1920x1200 pixels over 1280x720
  // give 1.5 and 1.67, and at 1.5 the canvas is 1280x800 units.
  const Vec2 room = PixelSize() / referenceSize;
  return std::min(room.x, room.y);
}

Vec2 Canvas::WorldToScreen(const Vec3& point) const {
  return mode == Mode::Overlay || !Viewer() ? point : Viewer()->WorldToScreen(point);
}

std::optional<Vec2> Canvas::ScreenToLocal(const Node& at, const Vec2& point) const {
  if (mode != Mode::Overlay && !Viewer()) return std::nullopt;
  const Ray ray = mode == Mode::Overlay ? Ray{{point, 0}} : Viewer()->ScreenPointToRay(point);

  const Mat4& axes = at.LocalToWorld();
  const Vec3 right = axes[0];
  const Vec3 up = axes[1];
  const Vec3 normal = cross(right, up);
  const float approach = dot(ray.direction, normal);
  // A ray along the plane, or a node scaled to nothing, has no usable meeting point.
  if (!std::isnormal(approach)) return std::nullopt;
  const float way = dot(at.Position() - ray.origin, normal) / approach;
  if (mode != Mode::Overlay && way < 0) return std::nullopt;

  const Vec3 offset = ray.PointAt(way) - at.Position();
  // Solves offset = x * right + y * up, whatever the scale of the axes. With right (2, 0, 0), up
  // (0, 2, 0) and offset (4, 2, 0), the normal is (0, 0, 4) and the result (32, 16) / 16 = (2, 1).
  return Vec2{dot(cross(offset, up), normal), dot(cross(right, offset), normal)} / dot(normal, normal);
}

void Canvas::Layout() {
  const Ref<UiRect> rect = node->Get<UiRect>();
  if (mode != Mode::World) rect->sizeDelta = PixelSize() / ScaleFactor();
  if (mode == Mode::Overlay) {
    node->SetPosition({PixelSize() * 0.5F, 0});
    node->SetLocalScale(Vec3{ScaleFactor()});
  } else if (const Ref<Camera> viewer = mode == Mode::Camera ? Viewer() : nullptr) {
    const Vec3 middle = viewer->ViewportToWorld({0.5F, 0.5F, planeDistance});
    const float height = 2 * distance(viewer->ViewportToWorld({0.5F, 1, planeDistance}), middle);
    node->SetPosition(middle);
    node->SetRotation(viewer->node->Rotation());
    // The parent's scale is divided out because this one is local.
    node->SetLocalScale(height / rect->sizeDelta.y / (node->Parent() ? node->Parent()->WorldScale() : Vec3{1}));
  }
  rect->LayoutNow();
}

void Canvas::LayOutAll() {
  for (Canvas* canvas : ActiveSet<Canvas>::All()) canvas->Layout();
}

void Canvas::OnEnable() {
  ActiveSet<Canvas>::Join(this);
  Layout();
}

void Canvas::OnDisable() { ActiveSet<Canvas>::Leave(this); }

}  // namespace sorvane
