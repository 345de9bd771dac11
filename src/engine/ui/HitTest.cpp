/*
 * Finds the interface node under a screen point, and the screen areas that the interface blocks.
 * Both walk the trees of the active canvases by the same rules: a group that lets presses through
 * hides its whole branch, a mask cuts it, and a nested canvas is left to its own turn. `NodeAt`
 * takes the topmost hit of each canvas and keeps the one whose canvas ranks highest.
 */
#include <algorithm>
#include <ranges>

#include "engine/platform/Devices.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace sorvane {
namespace {

bool Covers(const Canvas& canvas, const Node& node, const Vec2& point) {
  const Ref<UiRect> rect = node.Get<UiRect>();
  const std::optional<Vec2> local = rect ? canvas.ScreenToLocal(node, point) : std::nullopt;
  return local && rect->Area().Contains(*local);
}

/// A sign in the world that is no control lets presses through to the world.
bool Blocks(const Canvas& canvas, const Node& node) {
  const Ref<Graphic> graphic = node.Get<Graphic>();
  if (!graphic || !graphic->Enabled() || !graphic->blocksPointer) return false;
  return canvas.mode != Canvas::Mode::World || node.GetInParents<Control>();
}

Node* Topmost(const Canvas& canvas, Node& node, const Vec2& point) {
  const Ref<CanvasGroup> group = node.Get<CanvasGroup>();
  if (group && group->Enabled() && !group->blocksPointer) return nullptr;
  const Ref<RectMask> mask = node.Get<RectMask>();
  if (mask && mask->Enabled() && !Covers(canvas, node, point)) return nullptr;

  // The reverse of the drawing order: the last child lies on top, and the node itself is tried
  // only after everything below it in the tree.
  for (const auto& child : std::views::reverse(node.OwnedChildren())) {
    if (!child->ActiveSelf() || child->Get<Canvas>()) continue;
    if (Node* hit = Topmost(canvas, *child, point)) return hit;
  }
  return Blocks(canvas, node) && Covers(canvas, node, point) ? &node : nullptr;
}

/// Higher is nearer to the player.
auto Height(const Canvas& canvas) {
  const bool overlay = canvas.mode == Canvas::Mode::Overlay;
  const Ref<Camera> viewer = overlay ? nullptr : canvas.Viewer();
  const float away = viewer ? distance(viewer->node->Position(), canvas.node->Position()) : 0;
  // Compared from left to right, so a later entry only breaks ties in the earlier ones. The
  // distance is negated to let the nearer canvas win: at 3 units it gives -3, which beats -5.
  return std::tuple(overlay, viewer ? viewer->order : 0, canvas.mode == Canvas::Mode::Camera, canvas.order, -away);
}

void CollectBlocking(const Canvas& canvas, const Node& node, const Rect& clip, std::vector<Rect>& areas) {
  const Ref<CanvasGroup> group = node.Get<CanvasGroup>();
  if (group && group->Enabled() && !group->blocksPointer) return;
  const Ref<UiRect> rect = node.Get<UiRect>();
  const Ref<RectMask> mask = node.Get<RectMask>();
  // The mask cuts its own node as well as its children. The clip can only shrink on the way down,
  // so an empty one ends the branch.
  const Rect within = mask && mask->Enabled() && rect ? clip.Intersection(rect->ScreenArea()) : clip;
  if (within.Empty()) return;
  if (rect && Blocks(canvas, node)) {
    const Rect area = rect->ScreenArea().Intersection(within);
    if (!area.Empty()) areas.push_back(area);
  }
  for (const auto& child : node.OwnedChildren()) {
    if (child->ActiveSelf() && !child->Get<Canvas>()) CollectBlocking(canvas, *child, within, areas);
  }
}

}  // namespace

std::vector<Rect> UiEvents::BlockingAreas() {
  const Rect screen{{}, Screen::Size()};
  const float largest = screen.Width() * screen.Height() / 2;
  std::vector<Rect> areas;
  for (const Canvas* canvas : ActiveSet<Canvas>::All()) {
    if (canvas->mode != Canvas::Mode::World) CollectBlocking(*canvas, *canvas->node, screen, areas);
  }
  // Drops areas of half the screen or more; on a 1280x720 screen that starts at 460,800 square
  // pixels.
  std::erase_if(areas, [&](const Rect& area) { return area.Width() * area.Height() >= largest; });
  return areas;
}

Ref<Node> UiEvents::NodeAt(const Vec2& screenPoint) {
  Node* best = nullptr;
  const Canvas* bestCanvas = nullptr;
  for (const Canvas* canvas : ActiveSet<Canvas>::All()) {
    Node* hit = Topmost(*canvas, *canvas->node, screenPoint);
    // On equal height the later canvas of the set replaces the earlier one. A canvas without a hit
    // never competes, however high it ranks.
    if (!hit || (bestCanvas && Height(*canvas) < Height(*bestCanvas))) continue;
    best = hit;
    bestCanvas = canvas;
  }
  return best;
}

bool UiEvents::PointerOverInterface() { return static_cast<bool>(NodeAt(Devices::PointerPosition())); }

}  // namespace sorvane
