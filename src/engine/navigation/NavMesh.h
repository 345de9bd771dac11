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

  /// The furniture polygon and all furniture that it touches, which together stand on one side of every wall.
  std::vector<dtPolyRef> FurnitureAround(dtPolyRef polygon) const;

  /// Whether a straight line over the mesh leads from the place to the point, through furniture if need be, and
  /// neither through a wall nor across a doorway.
  bool NoWallBetween(const Place& place, const Vec3& point) const;

  /// Ways on open ground may enter these polygons of furniture too, at the cost of furniture, while it lasts.
  class Admitting {
   public:
    Admitting(NavMesh& mesh, std::vector<dtPolyRef> polygons);
    ~Admitting();
    Admitting(const Admitting&) = delete;
    Admitting& operator=(const Admitting&) = delete;

   private:
    NavMesh& mesh;
    std::vector<dtPolyRef> polygons;
  };

  dtNavMeshQuery& Query() { return query; }
  const dtQueryFilter& Anywhere() const { return anywhere; }
  const dtQueryFilter& OpenGround() const { return openGround; }
  /// Open ground, and the furniture that is admitted, at its cost.
  const dtQueryFilter& OpenGroundAndAdmitted() const { return admitted; }

 private:
  void Replace(const NavTile& tile);
  std::vector<dtPolyRef> Neighbours(dtPolyRef polygon) const;

  std::map<NavTile, std::vector<unsigned char>> tiles;  ///< The mesh points into these.
  std::set<NavTile> outdated;
  std::vector<Footprint> grounds;
  dtNavMesh mesh;
  dtNavMeshQuery query;
  dtQueryFilter anywhere;
  dtQueryFilter openGround;
  dtQueryFilter admitted;
  dtQueryFilter sight;
  int version = 0;
};

}  // namespace sorvane
