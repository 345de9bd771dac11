#pragma once

#include <optional>

#include "engine/base/Math.h"

/// The measures of the building, and the four ways a thing in it can face.
namespace sorvane::Grid {

inline constexpr float cellSize = 10;
inline constexpr float storeyHeight = 20;

inline constexpr int quarterTurn = 90;
inline constexpr int fullTurn = 360;

/// A yaw after a quarter turn to the right.
constexpr int Turned(int yaw) { return (yaw + quarterTurn) % fullTurn; }

/// Two marks closer than this stand on the same cell.
inline constexpr float sameCellDistance = 0.5F;

inline bool SameCell(const Vec3& a, const Vec3& b) { return distance(a, b) < sameCellDistance; }

/// Every coordinate at its nearest multiple of the cell size.
Vec3 Snapped(const Vec3& point);

/// 'N', 'E', 'S' and 'W' are yaws of 0, 90, 180 and 270; nothing for anything else.
std::optional<char> FacingOf(int yaw);
std::optional<int> YawOf(char facing);

/// +z, +x, -z or -x; zero for any other character.
Vec3 VectorOf(char facing);

}  // namespace sorvane::Grid
