/*
 * Turns the names in a script into nodes, and nodes into points on the screen. Active gathers
 * matches from the scene tree, and Only narrows them to one with the help of Shown. ScreenPoint
 * works from the visible rectangle for the interface, and from a camera and bounds for the world;
 * PressPoint then checks what a press there would hit. Nothing here is cached, so each answer
 * holds for the scene as it is at the call.
 */
#include "drive/Targets.h"

#include <fmt/format.h>

#include <algorithm>

#include "drive/Driver.h"
#include "engine/base/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace sorvane::Targets {
namespace {

constexpr float faintestOpacity = 0.05F;

// Compares from the last name upwards: for "Content/Pouf" the node must be called Pouf and its
// parent Content. Running out of parents before names is no match.
bool EndsWith(Ref<Node> node, const std::vector<std::string>& names) {
  for (auto name = names.rbegin(); name != names.rend(); ++name, node = node->Parent()) {
    if (!node || node->name != *name) return false;
  }
  return true;
}

// Visits a node before its children and skips whole inactive branches. The numbers in brackets
// count in this order.
void Collect(const Node& parent, const std::vector<std::string>& names, std::vector<Ref<Node>>& found) {
  for (const auto& child : parent.OwnedChildren()) {
    if (!child->ActiveSelf()) continue;
    if (EndsWith(*child, names)) found.emplace_back(*child);
    Collect(*child, names, found);
  }
}

bool InInterface(const Ref<Node>& node) { return node->Get<UiRect>() && node->GetInParents<Canvas>(); }

/// The part of its rectangle that the screen and the masks above it leave.
Rect VisibleArea(const Ref<Node>& node) {
  // The node must have a UiRect, as InInterface ensures for the callers here.
  Rect area = node->Get<UiRect>()->ScreenArea().Intersection({{}, Screen::Size()});
  for (Ref<Node> above = node->Parent(); above; above = above->Parent()) {
    if (above->Get<RectMask>()) area = area.Intersection(above->Get<UiRect>()->ScreenArea());
  }
  return area;
}

template <class T>
Bounds BoundsOf(const Ref<Node>& node) {
  Bounds bounds;
  for (const Ref<T>& part : node->GetAllInSubtree<T>()) {
    if (!part->Running()) continue;
    bounds.Include(part->WorldBounds());
    // For colliders the first running one decides alone; for other parts the bounds cover all the
    // running ones.
    if (std::is_same_v<T, Collider>) break;
  }
  return bounds;
}

/// Of the cameras on the screen that see its layer, the last drawn.
Ref<Camera> ViewerOf(const Ref<Node>& node) {
  Ref<Camera> viewer;
  for (const Ref<Camera>& camera : Scene::FindAll<Camera>()) {
    // A camera with a target of its own does not draw to the screen, so it cannot be the viewer.
    // Where two have the same order, the first found stays.
    const bool sees = camera->Running() && !camera->target && (camera->layers & MaskOf(node->Layer()));
    if (sees && (!viewer || camera->order > viewer->order)) viewer = camera;
  }
  return viewer ? viewer : Camera::Main();
}

}  // namespace

std::vector<Ref<Node>> Active(std::string_view tail) {
  const std::size_t bracket = tail.ends_with(']') ? tail.rfind('[') : std::string_view::npos;
  std::vector<Ref<Node>> found;
  Collect(Scene::Root(), Split(tail.substr(0, bracket), '/'), found);
  if (bracket == std::string_view::npos) return found;

  // In "Content/Pouf[2]" the bracket is at 12 and the length is 15, so one character, "2", is
  // read. Places start at 1; text that is no number becomes 0 and, like a place past the end,
  // finds nothing.
  const int place = ParseInt(tail.substr(bracket + 1, tail.size() - bracket - 2)).value_or(0);
  if (place < 1 || place > std::ssize(found)) return {};
  return {found[place - 1]};
}

Ref<Node> Only(std::string_view tail) {
  std::vector<Ref<Node>> found = Active(tail);
  // Hidden matches are dropped only when there are several and at least one is shown. A single
  // hidden match is still returned, and several hidden ones stay ambiguous.
  if (found.size() > 1 && std::ranges::any_of(found, Shown)) std::erase_if(found, std::not_fn(Shown));
  if (found.empty()) throw DriveFailure(fmt::format("no active node is called {}", tail));
  if (found.size() > 1)
    throw DriveFailure(fmt::format("{} names both {} and {}", tail, found[0]->Path(), found[1]->Path()));
  return found.front();
}

std::optional<Vec2> ScreenPoint(const Ref<Node>& node) {
  if (InInterface(node)) {
    // The middle of what is left visible, not of the whole rectangle: one that reaches from 0 to
    // 200 but is masked at 100 gives 50.
    const Rect area = VisibleArea(node);
    return area.Empty() ? std::nullopt : std::optional(area.Center());
  }
  const Ref<Camera> viewer = ViewerOf(node);
  if (!viewer) return std::nullopt;
  Bounds bounds = BoundsOf<Collider>(node);
  if (bounds.Empty()) bounds = BoundsOf<Renderer>(node);
  // With neither a collider nor anything drawn, the node's own position is used.
  const Vec3 point = viewer->WorldToScreen(bounds.Empty() ? node->Position() : bounds.Center());
  // A point behind the camera can still project into the screen rectangle, hence the test of its
  // depth.
  return point.z > 0 && Rect{{}, Screen::Size()}.Contains(point) ? std::optional<Vec2>(point) : std::nullopt;
}

Vec2 PressPoint(const Ref<Node>& node) {
  const std::optional<Vec2> point = ScreenPoint(node);
  if (!point) throw DriveFailure(fmt::format("{} is off the screen", node->Path()));

  const Ref<Node> hit = UiEvents::NodeAt(*point);
  const Ref<Control> control = node->GetInParents<Control>();
  // A hit inside the node counts. Otherwise, if the node belongs to a control, the hit must belong
  // to the same one, as with a label and the background of its button; if not, the node must lie
  // inside what was hit.
  const bool reaches =
      hit && (hit->IsInside(*node) || (control ? hit->GetInParents<Control>() == control : node->IsInside(*hit)));
  if (hit && !reaches) throw DriveFailure(fmt::format("{} is covered by {}", node->Path(), hit->Path()));
  // No hit at all is accepted for things that are not controls themselves, such as those in the
  // world.
  if (!hit && node->Get<Control>()) throw DriveFailure(fmt::format("{} takes no presses", node->Path()));
  return *point;
}

bool Shown(const Ref<Node>& node) {
  if (!node->Active()) return false;
  if (!InInterface(node)) return true;
  for (Ref<Node> at = node; at; at = at->Parent()) {
    // Each group is judged by itself; opacities are not multiplied on the way up.
    if (at->Get<CanvasGroup>() && at->Get<CanvasGroup>()->opacity < faintestOpacity) return false;
  }
  const Ref<Canvas> canvas = node->GetInParents<Canvas>();
  // World canvases are exempt from this test, and so is a node whose own rectangle is empty, since
  // that says nothing about being off the screen.
  const bool offScreen =
      canvas->mode != Canvas::Mode::World && VisibleArea(node).Empty() && !node->Get<UiRect>()->Area().Empty();
  return canvas->Enabled() && node->WorldScale().x * node->WorldScale().y != 0 && !offScreen;
}

std::optional<std::string> TextOf(const Ref<Node>& node) {
  for (const Ref<Text>& text : node->GetAllInSubtree<Text>()) {
    if (text->Running()) return text->text;
  }
  return std::nullopt;
}

// Inactive children are left out with everything below them, but the node asked for is listed in
// any case. Line breaks in a text are written as \n, to keep one line for each node.
std::string Describe(const Ref<Node>& node, int depth) {
  std::string lines = std::string(static_cast<std::size_t>(depth) * 2, ' ') + node->name;
  if (const Ref<Text> text = node->Get<Text>()) lines += fmt::format(" \"{}\"", Replaced(text->text, "\n", "\\n"));
  if (const auto point = ScreenPoint(node)) lines += fmt::format(" @ {:.0f} {:.0f}", point->x, point->y);
  lines += '\n';
  for (const Ref<Node>& child : node->Children()) {
    if (child->ActiveSelf()) lines += Describe(child, depth + 1);
  }
  return lines;
}

}  // namespace sorvane::Targets
