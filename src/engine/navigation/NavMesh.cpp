#include "engine/navigation/NavMesh.h"

#include <memory>

#include "engine/navigation/NavShape.h"
#include "engine/scene/ActiveSet.h"

namespace sorvane {
namespace {

constexpr int mostTiles = 1024;
constexpr int mostPolygonsInTile = 4096;
constexpr int mostSearchNodes = 4096;
constexpr int tilesPerFrame = 2;

/// A unit of the way through furniture weighs as much as this many around it.
constexpr float furnitureCost = 30;

/// Shapes beyond this distance from the origin are no part of the mesh.
constexpr float reach = 2000;

constexpr float halfStorey = 8;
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
}

NavMesh& NavMesh::Current() {
  if (!current) current = std::make_unique<NavMesh>();
  return *current;
}

void NavMesh::Discard() { current.reset(); }

void NavMesh::Invalidate(const Bounds& bounds) {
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

  const bool inUse = !tiles.empty();
  for (int built = 0; !outdated.empty() && (!inUse || built < tilesPerFrame); ++built) {
    Replace(outdated.extract(outdated.begin()).value());
  }
  version = ++lastVersion;
}

void NavMesh::Replace(const NavTile& tile) {
  if (tiles.contains(tile)) mesh.removeTile(mesh.getTileRefAt(tile.x, tile.z, 0), nullptr, nullptr);

  std::vector<unsigned char>& data = tiles[tile] = tile.Build();
  if (data.empty() || dtStatusFailed(mesh.addTile(data.data(), static_cast<int>(data.size()), 0, 0, nullptr))) {
    tiles.erase(tile);
  }
}

std::optional<NavMesh::Place> NavMesh::Nearest(const Vec3& point) const {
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
    if (std::abs(height - point.y) < halfStorey && highest < height && ground.Covers(point)) highest = height;
  }
  return highest.value_or(point.y);
}

bool NavMesh::IsFurniture(dtPolyRef polygon) const {
  unsigned char area = 0;
  mesh.getPolyArea(polygon, &area);
  return area == NavTile::furniture;
}

}  // namespace sorvane
