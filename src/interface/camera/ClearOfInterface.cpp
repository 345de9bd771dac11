#include "interface/camera/ClearOfInterface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <tuple>

#include "core/SC.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiRect.h"
#include "interface/camera/CameraManager.h"

namespace sorvane {
namespace {

/// Pixels kept between a sign and the edge of the screen or of a control.
constexpr float margin = 4;
/// A sign pushed out of one control may land under another.
constexpr int passes = 4;
/// How far, in sizes of the sign, a sign looks for a clear place among others.
constexpr float searchReach = 3;
/// A place found against an edge keeps this much more off it, so that rounding does not leave it touching.
constexpr float slack = 0.5F;

/// Taken once a frame, for all the signs.
const std::vector<Rect>& AreasOfThisFrame() {
  static std::int64_t frame = -1;
  static std::vector<Rect> areas;
  if (std::exchange(frame, Time::FrameCount()) != Time::FrameCount()) areas = UiEvents::BlockingAreas();
  return areas;
}

bool Overlap(const Rect& one, const Rect& other) { return !one.Intersection(other).Empty(); }

Rect Moved(const Rect& rect, const Vec2& by) { return {rect.min + by, rect.max + by}; }

Rect Grown(const Rect& rect, float by) { return {rect.min - by, rect.max + by}; }

/// The lower edge of the row of counters at the top of the screen, or the top of the screen while it is away.
float BottomOfCounters() {
  const Ref<Node>& coins = SC::cameraManager->coinsHolder;
  const Ref<Node> counter = coins ? coins->Parent() : nullptr;
  const Ref<UiRect> rect = counter && counter->Active() ? counter->Get<UiRect>() : nullptr;
  return rect ? rect->ScreenArea().min.y : Screen::Size().y;
}

/// What brings a rectangle inside `screen`, where it is not too large for it.
Vec2 IntoScreen(const Rect& rect, const Rect& screen) {
  return glm::max(screen.min - rect.min, Vec2{}) + glm::min(screen.max - rect.max, Vec2{});
}

/// The shortest of the four ways out of `area`, preferring those that the edge of the screen does not push back.
Vec2 ShortestWayOut(const Rect& sign, const Rect& area, const Rect& screen) {
  const std::array<Vec2, 4> ways = {Vec2{0, area.min.y - sign.max.y}, Vec2{0, area.max.y - sign.min.y},
                                    Vec2{area.min.x - sign.max.x, 0}, Vec2{area.max.x - sign.min.x, 0}};
  const auto cost = [&](const Vec2& way) {
    const Rect moved = Moved(sign, way);
    const Vec2 pushedBack = IntoScreen(moved, screen);
    return std::pair(Overlap(Moved(moved, pushedBack), area), length(way + pushedBack));
  };
  return *std::ranges::min_element(ways, {}, cost);
}

}  // namespace

Vec2 ClearOfInterface::WayOut(const Rect& sign, const std::vector<Rect>& areas, const Rect& screen) {
  const Rect inside{screen.min + margin, screen.max - margin};
  // Pulled in from the edge first, since that may be what puts it under a control.
  Vec2 way = IntoScreen(sign, inside);
  for (int pass = 0; pass < passes; ++pass) {
    bool moved = false;
    for (const Rect& area : areas) {
      const Rect kept = Grown(area, margin);
      if (!Overlap(Moved(sign, way), kept)) continue;
      way += ShortestWayOut(Moved(sign, way), kept, inside);
      moved = true;
    }
    if (!moved) break;
  }
  // Wherever the controls leave it, it is never cut by the edge of the screen.
  return way + IntoScreen(Moved(sign, way), inside);
}

std::optional<Vec2> ClearOfInterface::WayOut(const Rect& sign, const std::vector<Rect>& areas,
                                             const std::vector<Rect>& signs, const Rect& screen) {
  const Rect inside{screen.min + margin, screen.max - margin};
  const Vec2 alone = WayOut(sign, areas, screen);
  // Only what lies near is looked at: a clear place farther off would take the sign away from what it stands for.
  const float reach = searchReach * std::max(sign.Width(), sign.Height()) + length(alone);
  const Rect near = Grown(sign, 2 * reach);
  // Signs of things that stand in one place lie one on another, and one of them is enough to keep clear of.
  std::vector<Rect> obstacles;
  for (const std::vector<Rect>* kind : {&areas, &signs}) {
    for (const Rect& area : *kind) {
      const Rect kept = Grown(area, margin);
      if (Overlap(area, near) && std::ranges::find(obstacles, kept) == obstacles.end()) obstacles.push_back(kept);
    }
  }
  const auto fits = [&](float low, float high, int axis) {
    return low >= inside.min[axis] && high <= inside.max[axis] && low >= near.min[axis] && high <= near.max[axis] &&
           high >= inside.min[axis] && low <= inside.max[axis] && high >= near.min[axis] && low <= near.max[axis];
  };
  const auto clear = [&](const Vec2& way) {
    const Rect moved = Moved(sign, way);
    if (!fits(moved.min.x, moved.max.x, 0) || !fits(moved.min.y, moved.max.y, 1)) return false;
    return std::ranges::none_of(obstacles, [&](const Rect& area) { return Overlap(moved, area); });
  };
  if (clear(alone)) return alone;

  // The clear places nearest to where it rests have an edge against the edge of something, on each axis.
  const Rect within = Grown(inside, -slack);
  std::array<std::vector<float>, 2> offsets = {
      std::vector<float>{0, alone.x, within.min.x - sign.min.x, within.max.x - sign.max.x},
      std::vector<float>{0, alone.y, within.min.y - sign.min.y, within.max.y - sign.max.y}};
  for (const Rect& obstacle : obstacles) {
    const Rect area = Grown(obstacle, slack);
    offsets[0].insert(offsets[0].end(), {area.min.x - sign.max.x, area.max.x - sign.min.x});
    offsets[1].insert(offsets[1].end(), {area.min.y - sign.max.y, area.max.y - sign.min.y});
  }
  // On each axis only the offsets that keep the sign on the screen and near are worth a look, and each once. They are
  // looked at from the shortest out, so that the search ends where a place is found nearer than any left; of places
  // equally near, the one that comes first across and then upward is taken.
  struct Offset {
    float by;
    std::size_t order;
  };
  std::array<std::vector<Offset>, 2> shortestFirst;
  for (int axis = 0; axis < 2; ++axis) {
    std::vector<float> kept;
    for (const float offset : offsets[axis]) {
      if (fits(sign.min[axis] + offset, sign.max[axis] + offset, axis) &&
          std::ranges::find(kept, offset) == kept.end()) {
        shortestFirst[axis].push_back({offset, kept.size()});
        kept.push_back(offset);
      }
    }
    std::ranges::sort(shortestFirst[axis], {},
                      [](const Offset& one) { return std::pair(std::abs(one.by), one.order); });
  }
  std::optional<Vec2> best;
  float bestLength = 0;
  std::pair<std::size_t, std::size_t> bestOrder;
  for (const Offset& x : shortestFirst[0]) {
    // Farther out on either axis is never nearer: once even the nearest upward lies too far, so does all that is left.
    std::size_t looked = 0;
    for (const Offset& y : shortestFirst[1]) {
      const Vec2 way{x.by, y.by};
      const float distance = length(way);
      if (best && distance > bestLength) break;
      ++looked;
      const bool before = !best || distance < bestLength || std::pair(x.order, y.order) < bestOrder;
      if (before && clear(way)) {
        best = way;
        bestLength = distance;
        bestOrder = {x.order, y.order};
      }
    }
    if (looked == 0) break;
  }
  return best;
}

void ClearOfInterface::OnStart() {
  rest = node->LocalPosition();
  started = true;
}

void ClearOfInterface::OnEnable() { ActiveSet<ClearOfInterface>::Join(this); }

void ClearOfInterface::OnDisable() {
  ActiveSet<ClearOfInterface>::Leave(this);
  if (started) node->SetLocalPosition(rest);
  slid = false;
}

void ClearOfInterface::OnLateFrame() {
  static std::int64_t placedIn = -1;
  if (std::exchange(placedIn, Time::FrameCount()) != Time::FrameCount()) PlaceAll();
}

void ClearOfInterface::PlaceAll() {
  struct Placing {
    ClearOfInterface* sign;
    Seen seen;
    Vec2 way;
  };
  const Rect screen{{}, Screen::Size()};
  std::vector<Placing> signs;
  bool anyMoves = false;
  for (ClearOfInterface* sign : ActiveSet<ClearOfInterface>::All()) {
    if (!sign->started) continue;
    sign->node->SetLocalPosition(sign->rest);
    sign->slid = false;
    const std::optional<Seen> seen = sign->Look();
    if (!seen) continue;
    const Vec2 way = WayOut(seen->rect, AreasOfThisFrame(), sign->Room(screen));
    anyMoves = anyMoves || way != Vec2{};
    signs.push_back({sign, *seen, way});
  }
  if (!anyMoves) return;

  // Those that rest in the open stay, and the others keep clear of them and of each other.
  std::vector<Rect> shown;
  for (const Placing& one : signs) {
    if (one.way == Vec2{} && one.sign->Shows()) shown.push_back(one.seen.rect);
  }
  for (const Placing& one : signs) {
    if (one.way == Vec2{}) continue;
    if (!one.sign->Shows()) {
      one.sign->Slide(one.seen, one.way);
      continue;
    }
    const std::optional<Vec2> way = WayOut(one.seen.rect, AreasOfThisFrame(), shown, one.sign->Room(screen));
    one.sign->Slide(one.seen, way.value_or(Vec2{}));
    shown.push_back(Moved(one.seen.rect, way.value_or(Vec2{})));
  }
}

std::optional<ClearOfInterface::Seen> ClearOfInterface::Look() const {
  // The authoring scenes have no camera manager.
  if (!SC::cameraManager || !SC::cameraManager->mainCamera) return std::nullopt;
  const Camera& camera = *SC::cameraManager->mainCamera;
  const Vec3 centre = node->Position();
  const Vec3 seen = camera.WorldToScreen(centre);
  const Rect screen{{}, Screen::Size()};
  // Only while the place below the sign is in view: a sign must not be dragged in after something far away.
  const Vec3 place{centre.x, node->Parent() ? node->Parent()->Position().y : centre.y, centre.z};
  const Vec3 placeSeen = camera.WorldToScreen(place);
  if (seen.z <= 0 || placeSeen.z <= 0 || !screen.Contains(Vec2(placeSeen))) return std::nullopt;

  const Vec3 right = camera.node->Right();
  const Vec3 up = camera.node->Up();
  const float reach = halfSize.x * node->WorldScale().x;
  const float pixelsPerUnit = distance(Vec2(camera.WorldToScreen(centre + right * reach)), Vec2(seen)) / reach;
  if (!std::isnormal(pixelsPerUnit)) return std::nullopt;
  const Vec2 half = halfSize * Vec2(node->WorldScale()) * pixelsPerUnit;
  return Seen{{Vec2(seen) - half, Vec2(seen) + half}, centre, right, up, pixelsPerUnit};
}

bool ClearOfInterface::Shows() const {
  const auto showing = [](const auto& part) { return part && part->Enabled(); };
  const std::function<bool(const Node&)> any = [&](const Node& at) {
    if (!at.Active()) return false;
    if (showing(at.Get<Graphic>()) || showing(at.Get<Renderer>())) return true;
    return std::ranges::any_of(at.OwnedChildren(), [&](const auto& child) { return any(*child); });
  };
  return any(*node);
}

Rect ClearOfInterface::Room(const Rect& screen) const {
  Rect room = screen;
  if (belowCounters) room.max.y = std::min(room.max.y, BottomOfCounters());
  return room;
}

void ClearOfInterface::Slide(const Seen& seen, const Vec2& way) {
  if (way == Vec2{}) return;
  node->SetPosition(seen.centre + (seen.right * way.x + seen.up * way.y) / seen.pixelsPerUnit);
  slid = true;
}

}  // namespace sorvane
