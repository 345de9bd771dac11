#include "engine/navigation/NavRoute.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <span>
#include <utility>

#include "engine/navigation/NavMesh.h"

namespace sorvane {
namespace {

constexpr int longestPath = 256;
constexpr int mostCorners = 8;

/// A body that moves farther than this in one frame was put there.
constexpr float jumpDistance = 3;

constexpr int polygonsAhead = 4;
constexpr int framesBetweenShortcuts = 10;
constexpr float shortcutRange = 80;

/// People who give way drift off the best way, so it is looked for again now and then.
constexpr int framesBetweenPlans = 180;

}  // namespace

NavRoute::NavRoute() {
  corridor.init(longestPath);
  const Vec3 nowhere;
  corridor.reset(0, &nowhere.x);
}

Vec3 NavRoute::Position() const { return glm::make_vec3(corridor.getPos()); }

std::optional<Vec3> NavRoute::Follow(const Vec3& body) {
  NavMesh& mesh = NavMesh::Current();
  const float moved = length(Flattened(body - Position()));
  const bool jumped = moved > jumpDistance || std::abs(body.y - Position().y) > jumpDistance;

  if (meshVersion != mesh.Version() || corridor.getFirstPoly() == 0 || jumped) {
    const std::optional<NavMesh::Place> place = mesh.Nearest(body);
    corridor.reset(place ? place->polygon : 0, place ? &place->point.x : &body.x);
    meshVersion = mesh.Version();
    plannedGoal.reset();
    corners.clear();
    if (!place) return std::nullopt;
  } else if (moved > 0) {
    corridor.movePosition(&body.x, &mesh.Query(), CrossesFurnitureSoon() ? &mesh.Anywhere() : &mesh.OpenGround());
  }

  const Vec3 position = Position();
  return Vec3{position.x, mesh.HeightAt({position.x, body.y, position.z}), position.z};
}

void NavRoute::Lead(const std::optional<Vec3>& goal) {
  if (!goal) {
    plannedGoal.reset();
    corners.clear();
    return;
  }

  if (goal != plannedGoal || ++framesOnPlan > framesBetweenPlans) Plan(*goal);
  FindCorners();
  if (framesOnPlan % framesBetweenShortcuts == 0) CutCorners();
}

void NavRoute::Plan(const Vec3& goal) {
  NavMesh& mesh = NavMesh::Current();
  const Vec3 start = Position();
  const dtPolyRef startPolygon = corridor.getFirstPoly();
  corridor.reset(startPolygon, &start.x);
  plannedGoal = goal;
  framesOnPlan = 0;

  std::optional<NavMesh::Place> end = mesh.Nearest(goal);
  if (!end) return;

  std::array<dtPolyRef, longestPath - 1> path{};
  int count = 0;
  mesh.Query().findPath(startPolygon, end->polygon, &start.x, &end->point.x, &mesh.Anywhere(), path.data(), &count,
                        path.size());
  if (count == 0) return;

  const dtPolyRef last = path.at(count - 1);
  if (last != end->polygon) mesh.Query().closestPointOnPoly(last, &goal.x, &end->point.x, nullptr);
  corridor.setCorridor(&end->point.x, path.data(), count);
}

void NavRoute::FindCorners() {
  NavMesh& mesh = NavMesh::Current();
  std::array<Vec3, mostCorners> points;
  std::array<unsigned char, mostCorners> flags{};
  std::array<dtPolyRef, mostCorners> polygons{};
  const int count = corridor.findCorners(&points.front().x, flags.data(), polygons.data(), mostCorners, &mesh.Query(),
                                         &mesh.Anywhere());
  corners.assign(points.begin(), points.begin() + count);
}

/// The search goes from edge to edge, so its way may bend where open ground would let it run straight.
void NavRoute::CutCorners() {
  if (corners.size() < 2) return;
  NavMesh& mesh = NavMesh::Current();
  for (const Vec3& corner : std::span(corners).subspan(1)) {
    const float range = std::min(length(Flattened(corner - Position())), shortcutRange);
    corridor.optimizePathVisibility(&corner.x, range, &mesh.Query(), &mesh.OpenGround());
  }
  FindCorners();
}

bool NavRoute::CrossesFurnitureSoon() const {
  const std::span ahead(corridor.getPath(), std::min(corridor.getPathCount(), polygonsAhead));
  return std::ranges::any_of(ahead, [](dtPolyRef polygon) { return NavMesh::Current().IsFurniture(polygon); });
}

Vec3 NavRoute::Heading() const {
  return corners.empty() ? Vec3{} : Normalized(Flattened(corners.front() - Position()));
}

float NavRoute::Length() const {
  if (corners.empty()) return 0;
  float sum = 0;
  Vec3 from = Position();
  for (const Vec3& corner : corners) sum += length(Flattened(corner - std::exchange(from, corner)));
  return sum + length(Flattened(glm::make_vec3(corridor.getTarget()) - from));
}

}  // namespace sorvane
