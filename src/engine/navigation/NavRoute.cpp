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

/// A point exactly on the seam between two polygons lies in neither, and one who walked along it would be held there.
constexpr Vec3 offTheSeams{0.0007F, 0, 0.0003F};

constexpr int polygonsAhead = 4;
constexpr int framesBetweenShortcuts = 10;
constexpr float shortcutRange = 80;

/// One whose goal lies inside furniture stops at its edge, if the edge is no farther than this from the goal: about as
/// far as one who uses a piece of furniture stands from its middle.
constexpr float besideFurniture = 15;

/// Where a way that ends inside furniture enters it: the last open ground on the way, at its point nearest to the goal,
/// and how many polygons lead there. Nothing when the way runs through furniture all along.
std::optional<std::pair<NavMesh::Place, int>> WhereItEnters(NavMesh& mesh, const Vec3& goal,
                                                            std::span<const dtPolyRef> way) {
  for (int index = static_cast<int>(way.size()); index-- > 0;) {
    if (mesh.IsFurniture(way[index])) continue;
    NavMesh::Place edge{way[index]};
    mesh.Query().closestPointOnPoly(edge.polygon, &goal.x, &edge.point.x, nullptr);
    return std::pair(edge, index + 1);
  }
  return std::nullopt;
}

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

  const bool rebuilt = std::exchange(meshVersion, mesh.Version()) != mesh.Version();
  if ((rebuilt && !OutlastsRebuild()) || corridor.getFirstPoly() == 0 || jumped) {
    const std::optional<NavMesh::Place> place = mesh.Nearest(body);
    corridor.reset(place ? place->polygon : 0, place ? &place->point.x : &body.x);
    plannedGoal.reset();
    corners.clear();
    if (!place) return std::nullopt;
  } else if (moved > 0) {
    const Vec3 step = body + offTheSeams;
    corridor.movePosition(&step.x, &mesh.Query(), CrossesFurnitureSoon() ? &mesh.Anywhere() : &mesh.OpenGround());
  }

  const Vec3 position = Position();
  return Vec3{position.x, mesh.HeightAt({position.x, body.y, position.z}), position.z};
}

/// A way is kept for as long as it can be. The search weighs ways only roughly, so one who kept asking could be sent
/// to and fro between two of them for ever.
bool NavRoute::OutlastsRebuild() {
  NavMesh& mesh = NavMesh::Current();
  return reachesGoal && corridor.isValid(longestPath, &mesh.Query(), &mesh.Anywhere());
}

void NavRoute::Lead(const std::optional<Vec3>& goal) {
  if (!goal) {
    plannedGoal.reset();
    corners.clear();
    return;
  }

  if (goal != plannedGoal) Plan(*goal);
  FindCorners();
  if (framesOnPlan++ % framesBetweenShortcuts == 0) CutCorners();
}

void NavRoute::Plan(const Vec3& goal) {
  NavMesh& mesh = NavMesh::Current();
  const Vec3 start = Position();
  const dtPolyRef startPolygon = corridor.getFirstPoly();
  corridor.reset(startPolygon, &start.x);
  plannedGoal = goal;
  framesOnPlan = 0;
  reachesGoal = false;

  std::optional<NavMesh::Place> end = mesh.Nearest(goal);
  if (!end) return;

  std::array<dtPolyRef, longestPath - 1> path{};
  int count = 0;
  const auto search = [&](const dtQueryFilter& filter) {
    count = 0;
    mesh.Query().findPath(startPolygon, end->polygon, &start.x, &end->point.x, &filter, path.data(), &count,
                          path.size());
    reachesGoal = count > 0 && path.at(count - 1) == end->polygon;
    if (count > 0 && !reachesGoal) mesh.Query().closestPointOnPoly(path.at(count - 1), &goal.x, &end->point.x, nullptr);
  };

  // The search weighs furniture only roughly, so open ground is tried first. A goal inside furniture is reached at
  // the edge of that furniture, on the goal's own side of every wall and doorway: the open ground nearest to the goal
  // may lie beyond one.
  search(mesh.OpenGround());
  if (!reachesGoal && mesh.IsFurniture(end->polygon)) {
    const auto beside = [&](const NavMesh::Place& place) {
      return length(Flattened(place.point - goal)) <= besideFurniture && mesh.NoWallBetween(place, goal);
    };
    reachesGoal = count > 0 && !mesh.IsFurniture(path.at(count - 1)) && beside({path.at(count - 1), end->point});
    if (!reachesGoal) {
      // Else a way over open ground that may enter the goal's furniture, and no other, shows where its edge is.
      end = mesh.Nearest(goal);
      {
        const NavMesh::Admitting piece(mesh, mesh.FurnitureAround(end->polygon));
        search(mesh.OpenGroundAndAdmitted());
      }
      const auto edge = reachesGoal ? WhereItEnters(mesh, goal, std::span(path).first(count)) : std::nullopt;
      reachesGoal = edge && beside(edge->first);
      if (reachesGoal) std::tie(end, count) = *edge;
    }
  }
  if (!reachesGoal) {
    // Else the way goes through.
    end = mesh.Nearest(goal);
    search(mesh.Anywhere());
  }
  if (count > 0) corridor.setCorridor(&end->point.x, path.data(), count);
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
