#pragma once

#include "engine/base/Geometry.h"

namespace sorvane {

/// The shop has a block of its own, with a road on each side and eight blocks around it. Areas are in x and z.
struct TownPlan {
  static constexpr float shopPavement = 24;
  static constexpr float pavement = 17;
  static constexpr float roadWidth = 38;

  /// From the shop's block to the end of the ground, which is lost in the haze long before.
  static constexpr float reach = 900;

  Rect lot;

  Rect ShopBlock() const { return {lot.min - shopPavement, lot.max + shopPavement}; }
  /// Out to the far kerbs of the four roads.
  Rect Ring() const { return {ShopBlock().min - roadWidth, ShopBlock().max + roadWidth}; }

  /// A neighbouring block; each of `column` and `row` is -1, 0 or 1.
  Rect Block(int column, int row) const {
    Rect block = ShopBlock();
    for (const int axis : {0, 1}) {
      const int side = axis == 0 ? column : row;
      if (side == 0) continue;
      block.min[axis] = side < 0 ? Ring().min[axis] - reach : Ring().max[axis];
      block.max[axis] = block.min[axis] + reach;
    }
    return block;
  }
};

}  // namespace sorvane
