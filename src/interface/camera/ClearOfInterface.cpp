#include "interface/camera/ClearOfInterface.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/SC.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiRect.h"
#include "interface/camera/CameraManager.h"

namespace sorvane {
namespace {

/// Pixels kept between a sign and the edge of the screen or of a control.
constexpr float margin = 4;
/// A sign pushed out of one control may land under another.
constexpr int passes = 4;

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

void ClearOfInterface::OnStart() { rest = node->LocalPosition(); }

void ClearOfInterface::OnLateFrame() {
  node->SetLocalPosition(rest);
  // The authoring scenes have no camera manager.
  if (!SC::cameraManager || !SC::cameraManager->mainCamera) return;
  const Camera& camera = *SC::cameraManager->mainCamera;
  const Vec3 centre = node->Position();
  const Vec3 seen = camera.WorldToScreen(centre);
  const Rect screen{{}, Screen::Size()};
  // Only while the place below the sign is in view: a sign must not be dragged in after something far away.
  const Vec3 place{centre.x, node->Parent() ? node->Parent()->Position().y : centre.y, centre.z};
  const Vec3 placeSeen = camera.WorldToScreen(place);
  if (seen.z <= 0 || placeSeen.z <= 0 || !screen.Contains(Vec2(placeSeen))) return;

  const Vec3 right = camera.node->Right();
  const Vec3 up = camera.node->Up();
  const float reach = halfSize.x * node->WorldScale().x;
  const float pixelsPerUnit = distance(Vec2(camera.WorldToScreen(centre + right * reach)), Vec2(seen)) / reach;
  if (!std::isnormal(pixelsPerUnit)) return;
  const Vec2 half = halfSize * Vec2(node->WorldScale()) * pixelsPerUnit;
  const Rect sign{Vec2(seen) - half, Vec2(seen) + half};

  Rect room = screen;
  if (belowCounters) room.max.y = std::min(room.max.y, BottomOfCounters());
  const Vec2 way = WayOut(sign, AreasOfThisFrame(), room);
  if (way != Vec2{}) node->SetPosition(centre + (right * way.x + up * way.y) / pixelsPerUnit);
}

}  // namespace sorvane
