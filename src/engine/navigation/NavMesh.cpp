/*
 * Keeps a tiled Detour mesh in step with the scene and answers questions about places on it.
 * `Invalidate` only queues tiles; `Rebuild` later replaces them and changes `version`, so polygons
 * remembered under an older version may be gone. Furniture is part of the mesh but lacks the open
 * flag, which an `Admitting` lends it for as long as it lives.
 */
#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

#include "engine/navigation/NavShape.h"
#include "engine/scene/ActiveSet.h"

namespace sorvane {
namespace {

// With 32-bit references, 1024 tiles take 10 bits and 4096 polygons 12. That leaves 10 for
// Detour's salt, the fewest it accepts, so neither limit can grow alone.
constexpr int mostTiles = 1024;
constexpr int mostPolygonsInTile = 4096;
constexpr int mostSearchNodes = 4096;
constexpr int tilesPerFrame = 2;

/// A unit of the way through furniture weighs as much as this many around it.
constexpr float furnitureCost = 30;

/// Shapes beyond this distance from the origin are no part of the mesh.
constexpr float reach = 2000;

constexpr float halfStorey = 8;

/// The most polygons of furniture taken as one piece. The pieces in a shop have a few each; this bounds the street's.
constexpr std::size_t mostPolygonsOfAPiece = 256;
constexpr std::array searchRadii{3.0F, 12.0F, 100.0F};

std::unique_ptr<NavMesh> current;

/// Versions are never reused, not even by a new mesh.
int lastVersion = 0;

}  // namespace

NavMesh::NavMesh() : version(++lastVersion) {
  const dtNavMeshParams params{{0, 0, 0}, NavTile::size, NavTile::size, mostTiles, mostPolygonsInTile};
  mesh.init(&params);
  query.init(&mesh, mostSearchNodes);
  anywhere.setAreaCost(NavTile::furniture, furnitureCost);
  openGround.setIncludeFlags(NavTile::open);
  // The same flags as `openGround`, but furniture that an `Admitting` has opened keeps its extra
  // weight.
  admitted.setIncludeFlags(NavTile::open);
  admitted.setAreaCost(NavTile::furniture, furnitureCost);
  sight.setExcludeFlags(NavTile::threshold);
}

NavMesh& NavMesh::Current() {
  if (!current) current = std::make_unique<NavMesh>();
  return *current;
}

void NavMesh::Discard() { current.reset(); }

void NavMesh::Invalidate(const Bounds& bounds) {
  // The border also queues neighbours that the bounds come near without touching. The clamp keeps
  // huge bounds from queueing endless tiles.
  const NavTile first = NavTile::At(glm::max(bounds.min - NavTile::border, -reach));
  const NavTile last = NavTile::At(glm::min(bounds.max + NavTile::border, reach));
  for (int x = first.x; x <= last.x; ++x) {
    for (int z = first.z; z <= last.z; ++z) outdated.insert({x, z});
  }
}

void NavMesh::Rebuild() {
  if (outdated.empty()) return;

  grounds.clear();
  for (const NavShape* shape : ActiveSet<NavShape>::All()) {
    if (shape->GetRole() == NavShape::Role::Ground && shape->Placed()) grounds.push_back(*shape->Placed());
  }

  // Read before the loop, because `Replace` fills `tiles`. An empty mesh is built in one go;
  // later, five queued tiles take three calls.
  const bool inUse = !tiles.empty();
  for (int built = 0; !outdated.empty() && (!inUse || built < tilesPerFrame); ++built) {
    Replace(outdated.extract(outdated.begin()).value());
  }
  version = ++lastVersion;
}

void NavMesh::Replace(const NavTile& tile) {
  // Detour works on the bytes held in `tiles` and does not own them, so the old tile must leave
  // the mesh before they are overwritten.
  if (tiles.contains(tile)) mesh.removeTile(mesh.getTileRefAt(tile.x, tile.z, 0), nullptr, nullptr);

  std::vector<unsigned char>& data = tiles[tile] = tile.Build();
  if (data.empty() || dtStatusFailed(mesh.addTile(data.data(), static_cast<int>(data.size()), 0, 0, nullptr))) {
    // An entry stands only for a tile that is in the mesh; the check at the top relies on it.
    tiles.erase(tile);
  }
}

std::optional<NavMesh::Place> NavMesh::Nearest(const Vec3& point) const {
  // The box widens only after a miss, but its height stays the same, so other storeys are not
  // drawn in.
  for (const float radius : searchRadii) {
    const Vec3 extent{radius, halfStorey, radius};
    Place place;
    query.findNearestPoly(&point.x, &extent.x, &anywhere, &place.polygon, &place.point.x);
    if (place.polygon != 0) return place;
  }
  return std::nullopt;
}

float NavMesh::HeightAt(const Vec3& point) const {
  std::optional<float> highest;
  for (const Footprint& ground : grounds) {
    const float height = ground.center.y;
    // An empty optional is less than any number, so the first match passes. From a height of 1,
    // grounds at 0 and 3 give 3, while one at 12 is too far off.
    if (std::abs(height - point.y) < halfStorey && highest < height && ground.Covers(point)) highest = height;
  }
  return highest.value_or(point.y);
}

bool NavMesh::IsFurniture(dtPolyRef polygon) const {
  unsigned char area = 0;
  mesh.getPolyArea(polygon, &area);
  return area == NavTile::furniture;
}

std::vector<dtPolyRef> NavMesh::FurnitureAround(dtPolyRef polygon) const {
  std::vector<dtPolyRef> piece;
  if (!IsFurniture(polygon)) return piece;
  piece.push_back(polygon);
  // `piece` is both the result and the queue: neighbours join at the end and are visited in turn.
  for (std::size_t next = 0; next < piece.size() && piece.size() < mostPolygonsOfAPiece; ++next) {
    for (const dtPolyRef neighbour : Neighbours(piece[next])) {
      if (IsFurniture(neighbour) && std::ranges::find(piece, neighbour) == piece.end()) piece.push_back(neighbour);
    }
  }
  return piece;
}

bool NavMesh::NoWallBetween(const Place& place, const Vec3& point) const {
  unsigned short flags = 0;
  mesh.getPolyFlags(place.polygon, &flags);
  // The ray tests its filter only on polygons it enters, so the one it starts in is checked here.
  if ((flags & NavTile::threshold) != 0) return false;
  float hit = 0;
  Vec3 normal;
  int crossed = 0;
  query.raycast(place.polygon, &place.point.x, &point.x, &sight, &hit, &normal.x, nullptr, &crossed, 0);
  // Detour reports the largest float when the ray reaches its end, and a fraction of the way when
  // a wall stops it.
  return hit == std::numeric_limits<float>::max();
}

std::vector<dtPolyRef> NavMesh::Neighbours(dtPolyRef polygon) const {
  std::vector<dtPolyRef> neighbours;
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  if (dtStatusFailed(mesh.getTileAndPolyByRef(polygon, &tile, &poly))) return neighbours;
  // The links also lead into adjoining tiles, so a piece of furniture is followed across tile
  // borders.
  for (unsigned int link = poly->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
    if (tile->links[link].ref != 0) neighbours.push_back(tile->links[link].ref);
  }
  return neighbours;
}

NavMesh::Admitting::Admitting(NavMesh& mesh, std::vector<dtPolyRef> polygons)
    : mesh(mesh), polygons(std::move(polygons)) {
  // The parameter has been moved from and is empty by now, hence `this->`.
  for (const dtPolyRef polygon : this->polygons) mesh.mesh.setPolyFlags(polygon, NavTile::open | NavTile::furniture);
}

NavMesh::Admitting::~Admitting() {
  // Writes furniture alone, not the earlier flags, so only furniture polygons may be handed in.
  for (const dtPolyRef polygon : polygons) mesh.mesh.setPolyFlags(polygon, NavTile::furniture);
}

}  // namespace sorvane
