#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "world/Grid.h"

namespace sorvane {

/// The sizes that the building and everything set into it agree on. A wall cell stands on the tile inside it and faces
/// outward, so its faces lie along its own +z.
namespace Measures {
inline constexpr float cell = Grid::cellSize;
inline constexpr float storey = Grid::storeyHeight;
inline constexpr float innerFace = cell / 2;
inline constexpr float wallThickness = 1.4F;
inline constexpr float outerFace = innerFace + wallThickness;
inline constexpr float wallMiddle = innerFace + wallThickness / 2;
}  // namespace Measures

/// A row of rooms from west to east, each unlocked after the one before it.
struct StoreyPlan {
  std::vector<int> roomWidths;  ///< In tiles; at least two rooms.
};

/// The first tile is at (10, 0, 10): nothing may stand on the origin, which the editor takes for "never placed". Saved
/// shops know tiles by their order and elements by their places, so the shop's own plan must not change.
struct BuildingPlan {
  int depth = 9;  ///< In tiles.
  std::vector<StoreyPlan> storeys{{{7, 3, 4, 4, 4}}};

  /// The ground under one room, or under a whole storey, in x and z.
  Rect RoomArea(int storey, int room) const;
  Rect StoreyArea(int storey) const;
};

}  // namespace sorvane
