/*
 * Turns a plan's tile counts into rectangles on the ground, each room starting where the one
 * before it ends.
 */
#include "content/building/BuildingPlan.h"

#include <numeric>

namespace sorvane {

Rect BuildingPlan::RoomArea(int storey, int room) const {
  using Measures::cell;
  const std::vector<int>& widths = storeys[storey].roomWidths;
  // Room 1 of the default plan has 7 tiles before it, so it starts at x = 5 + 70 = 75.
  const int tilesBefore = std::accumulate(widths.begin(), widths.begin() + room, 0);
  return Rect::FromSize(cell / 2 + tilesBefore * cell, cell / 2, widths[room] * cell, depth * cell);
}

Rect BuildingPlan::StoreyArea(int storey) const {
  return {RoomArea(storey, 0).min, RoomArea(storey, static_cast<int>(storeys[storey].roomWidths.size()) - 1).max};
}

}  // namespace sorvane
