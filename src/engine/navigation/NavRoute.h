#pragma once

#include <recastnavigation/DetourPathCorridor.h>

#include <optional>
#include <vector>

#include "engine/base/Math.h"

namespace sorvane {

/// One agent's place on the mesh, and its way from there to its goal.
class NavRoute {
 public:
  NavRoute();

  /// Goes after the body as far as walls allow, and answers where the body belongs. A body that has jumped is looked
  /// for anew. Nothing when there is no ground near it.
  std::optional<Vec3> Follow(const Vec3& body);

  /// Keeps the way to the goal, or to the nearest point that can be reached, up to date.
  void Lead(const std::optional<Vec3>& goal);

  /// Level and of length one; zero at the end of the way.
  Vec3 Heading() const;
  float Length() const;

  Vec3 Position() const;

 private:
  bool OutlastsRebuild();
  void Plan(const Vec3& goal);
  void FindCorners();
  void CutCorners();
  bool CrossesFurnitureSoon() const;

  dtPathCorridor corridor;
  std::vector<Vec3> corners;
  std::optional<Vec3> plannedGoal;
  int meshVersion = -1;
  int framesOnPlan = 0;
  bool reachesGoal = false;
};

}  // namespace sorvane
