#pragma once

#include <compare>
#include <vector>

#include "engine/base/Geometry.h"

namespace sorvane {

/// One square of the navigation mesh, which is rebuilt by itself.
struct NavTile {
  static constexpr float size = 40;

  /// How far beyond its square a tile's build looks.
  static constexpr float border = 2;

  /// The highest step between two surfaces that are one ground.
  static constexpr float step = 2;

  /// What a polygon lies on; each is both its area and its one flag.
  static constexpr unsigned char open = 1;
  static constexpr unsigned char furniture = 2;
  /// Open ground in a doorway. Its flags are those of open ground and its own.
  static constexpr unsigned char threshold = 4;

  int x = 0;
  int z = 0;

  static NavTile At(const Vec3& point);

  /// Detour's data for the tile, from the enabled shapes; empty where there is no ground.
  std::vector<unsigned char> Build() const;

  auto operator<=>(const NavTile&) const = default;
};

}  // namespace sorvane
