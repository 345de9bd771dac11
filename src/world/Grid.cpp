/*
 * Converts between yaws, compass letters and direction vectors, and rounds points to the cell
 * grid. A letter's position in `facings` ties the three together.
 */
#include "world/Grid.h"

#include <array>
#include <string_view>

namespace sorvane::Grid {
namespace {

// A letter's index is its yaw in quarter turns, so `vectors` must keep the same order: 'S' is
// index 2, yaw 180 and -z.
constexpr std::string_view facings = "NESW";
constexpr std::array<Vec3, 4> vectors = {{{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}}};

// With cells of 10, 27 becomes 2.7, then 3, then 30.
float Snapped(float coordinate) { return static_cast<float>(RoundToInt(coordinate / cellSize)) * cellSize; }

}  // namespace

Vec3 Snapped(const Vec3& point) { return {Snapped(point.x), Snapped(point.y), Snapped(point.z)}; }

std::optional<char> FacingOf(int yaw) {
  // A full 360 is refused like a negative yaw; `Turned` wraps to 0 before that.
  if (yaw < 0 || yaw >= fullTurn || yaw % quarterTurn != 0) return std::nullopt;
  return facings[yaw / quarterTurn];
}

std::optional<int> YawOf(char facing) {
  const std::size_t index = facings.find(facing);
  if (index == std::string_view::npos) return std::nullopt;
  return static_cast<int>(index) * quarterTurn;
}

Vec3 VectorOf(char facing) {
  const std::size_t index = facings.find(facing);
  return index == std::string_view::npos ? Vec3{} : vectors[index];
}

}  // namespace sorvane::Grid
