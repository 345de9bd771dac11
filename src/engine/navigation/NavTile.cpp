/*
 * Turns the enabled shapes around one tile into the bytes that Detour loads. Build widens the
 * tile's square by the border, TracePolygons lays the ground into a field of cells, marks the
 * obstacles on it and traces polygons, and Pack flags and serialises these. Shapes are read
 * through their placed footprints, so they must have been placed before. An empty vector stands
 * for a tile without ground and also for a step that failed.
 */
#include "engine/navigation/NavTile.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <memory>

#include "engine/navigation/NavShape.h"
#include "engine/scene/ActiveSet.h"

namespace sorvane {
namespace {

constexpr float cellSize = 1;
constexpr float cellHeight = 0.5F;
constexpr float lowestGround = -64;
constexpr float highestGround = 192;

/// An obstacle that hangs higher above the ground than this is walked under.
constexpr float headroom = 8;

/// How far, in cells, an outline may stray from the cells it bounds.
constexpr float outlineError = 0.9F;

// The border adds 2 cells on each side, so a tile is 40 + 4 = 44 cells across. In height, a step
// is 2 / 0.5 = 4 cells and the headroom 16.
constexpr int borderCells = static_cast<int>(NavTile::border / cellSize);
constexpr int cellsAcross = static_cast<int>(NavTile::size / cellSize) + 2 * borderCells;
constexpr int stepCells = static_cast<int>(NavTile::step / cellHeight);
constexpr int headroomCells = static_cast<int>(headroom / cellHeight);

// Recast frees each kind of object through a function of its own, so the deleter is handed over
// with the pointer.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

std::vector<Footprint> FootprintsIn(const Bounds& area, NavShape::Role role) {
  std::vector<Footprint> found;
  for (const NavShape* shape : ActiveSet<NavShape>::All()) {
    if (shape->GetRole() != role || !shape->Placed()) continue;
    const Footprint& footprint = *shape->Placed();
    const Vec3 gap = glm::abs(footprint.center - area.Center()) - area.Size() * 0.5F;
    // A box turned to any angle reaches no farther along an axis than the sum of its half sizes:
    // with 3 and 4 it reaches at most 5, and 7 is allowed for. A few footprints too many may pass,
    // but none that overlaps is lost. Height plays no part.
    if (std::max(gap.x, gap.z) <= footprint.halfSize.x + footprint.halfSize.z) found.push_back(footprint);
  }
  return found;
}

/// The ground is a step thick, so that surfaces which overlap at nearly one height become one.
void LayGround(rcContext& context, const Footprint& ground, const Bounds& area, rcHeightfield& field) {
  // Heights are counted in cells from the lowest ground: a surface at 0 has its top at 64 / 0.5 =
  // 128. One at -63 would have it at 2 and its underside at -2, below the field, so it is left
  // out.
  const int top = RoundToInt((ground.center.y - lowestGround) / cellHeight);
  if (top <= stepCells || ground.center.y >= highestGround) return;

  for (int z = 0; z < cellsAcross; ++z) {
    for (int x = 0; x < cellsAcross; ++x) {
      if (!ground.Covers(area.min + (Vec3{x, 0, z} + 0.5F) * cellSize)) continue;
      rcAddSpan(&context, field, x, z, top - stepCells, top, NavTile::open, stepCells);
    }
  }
}

void Mark(rcContext& context, const std::vector<Footprint>& obstacles, unsigned char as, rcCompactHeightfield& field) {
  for (const Footprint& obstacle : obstacles) {
    const std::array<Vec3, 4> corners = obstacle.Corners();
    const float foot = obstacle.center.y - obstacle.halfSize.y;
    // A wall must not block the storey that rests on it.
    const float highest = std::max(foot + NavTile::step, obstacle.center.y + obstacle.halfSize.y - NavTile::step);
    // Ground up to the headroom below the foot is marked too, since nobody fits in between. A wall
    // from 0 to 10 marks ground from -8 to 8; a box only 1 high marks up to 2, a step above its
    // foot.
    rcMarkConvexPolyArea(&context, &corners.front().x, corners.size(), foot - headroom, highest, as, field);
  }
}

/// False where there is nothing to walk on.
bool TracePolygons(const Bounds& area, rcPolyMesh& polygons) {
  const std::vector<Footprint> grounds = FootprintsIn(area, NavShape::Role::Ground);
  if (grounds.empty()) return false;

  rcContext context(false);
  const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
  rcCreateHeightfield(&context, *solid, cellsAcross, cellsAcross, &area.min.x, &area.max.x, cellSize, cellHeight);
  for (const Footprint& ground : grounds) LayGround(context, ground, area, *solid);

  const Owned<rcCompactHeightfield> field(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  if (!rcBuildCompactHeightfield(&context, headroomCells, stepCells, *solid, *field)) return false;
  // Each mark overwrites the one before, so the order ranks them: a threshold wins over furniture,
  // and a wall takes the ground away from both. The field needs no eroding for the agents' width,
  // because obstacle footprints already include the clearance.
  Mark(context, FootprintsIn(area, NavShape::Role::Furniture), NavTile::furniture, *field);
  Mark(context, FootprintsIn(area, NavShape::Role::Threshold), NavTile::threshold, *field);
  Mark(context, FootprintsIn(area, NavShape::Role::Wall), RC_NULL_AREA, *field);

  const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
  // Each step reads the result of the one before, and the first failure ends the chain. Monotone
  // regions need no distance field. Border cells get no polygons of their own.
  return field->spanCount > 0 && rcBuildRegionsMonotone(&context, *field, borderCells, 0, 0) &&
         rcBuildContours(&context, *field, outlineError, 0, *outlines) && outlines->nconts > 0 &&
         rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, polygons) && polygons.npolys > 0;
}

std::vector<unsigned char> Pack(const NavTile& tile, rcPolyMesh& polygons) {
  for (int index = 0; index < polygons.npolys; ++index) {
    const unsigned char area = polygons.areas[index];
    // A threshold gets 1 | 4 = 5, so a filter that asks for open ground lets it pass, while one
    // that excludes thresholds can still tell it apart.
    polygons.flags[index] = area == NavTile::threshold ? NavTile::open | NavTile::threshold : area;
  }

  dtNavMeshCreateParams params{};
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyAreas = polygons.areas;
  params.polyFlags = polygons.flags;
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  params.tileX = tile.x;
  params.tileY = tile.z;
  rcVcopy(params.bmin, polygons.bmin);
  rcVcopy(params.bmax, polygons.bmax);
  params.walkableHeight = headroom;
  params.walkableClimb = NavTile::step;
  params.cs = cellSize;
  params.ch = cellHeight;

  unsigned char* data = nullptr;
  int dataSize = 0;
  if (!dtCreateNavMeshData(&params, &data, &dataSize)) return {};
  // Detour's allocator made the buffer, so dtFree must release it, once the vector has its copy.
  const std::unique_ptr<unsigned char, void (*)(void*)> owned(data, dtFree);
  return {data, data + dataSize};
}

}  // namespace

NavTile NavTile::At(const Vec3& point) {
  // Rounding down keeps tiles equal in size on both sides of zero: x = -1 lies in tile -1, which
  // spans -40 to 0.
  return {RoundToInt(std::floor(point.x / size)), RoundToInt(std::floor(point.z / size))};
}

std::vector<unsigned char> NavTile::Build() const {
  // Tile 1 spans 40 to 80 and is built from 38 to 82, so that shapes just outside it shape its
  // edge as they do its neighbour's.
  const Vec3 corner = Vec3{x, 0, z} * size;
  const Bounds area{corner + Vec3{-border, lowestGround, -border},
                    corner + Vec3{size + border, highestGround, size + border}};
  const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  return TracePolygons(area, *polygons) ? Pack(*this, *polygons) : std::vector<unsigned char>{};
}

}  // namespace sorvane
