#pragma once

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/navigation/Footprint.h"
#include "engine/navigation/NavTile.h"

namespace sorvane {

/// The polygons that agents walk on. It belongs to this folder; the game sees only surfaces, obstacles and agents.
class NavMesh {
 public:
  /// A point on the mesh.
  struct Place {
    dtPolyRef polygon = 0;
    Vec3 point;
  };

  NavMesh();

  static NavMesh& Current();
  static void Discard();

  /// The tiles under these bounds no longer match the scene.
  void Invalidate(const Bounds& bounds);

  /// Builds the whole of a new mesh, but only a few tiles of one that is in use, so that no frame is long.
  void Rebuild();

  /// Grows with each rebuild that changed something, and differs between meshes; ways found before it may be void.
  int Version() const { return version; }

  /// The nearest place on the same storey, unless the ground is far away.
  std::optional<Place> Nearest(const Vec3& point) const;

  /// The exact height of the ground at a point of the mesh.
  float HeightAt(const Vec3& point) const;

  bool IsFurniture(dtPolyRef polygon) const;

  dtNavMeshQuery& Query() { return query; }
  const dtQueryFilter& Anywhere() const { return anywhere; }
  const dtQueryFilter& OpenGround() const { return openGround; }

 private:
  void Replace(const NavTile& tile);

  std::map<NavTile, std::vector<unsigned char>> tiles;  ///< The mesh points into these.
  std::set<NavTile> outdated;
  std::vector<Footprint> grounds;
  dtNavMesh mesh;
  dtNavMeshQuery query;
  dtQueryFilter anywhere;
  dtQueryFilter openGround;
  int version = 0;
};

}  // namespace sorvane
