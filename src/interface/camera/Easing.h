#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Time.h"

namespace sorvane {

/// One frame's step toward a target; the higher the rate, the sooner it is there.
template <class T>
T Eased(const T& from, const T& to, float rate) {
  return Lerp(from, to, Time::frame * rate);
}

/// What to add to three Euler angles to reach others, each the short way round.
inline Vec3 ShortestTurn(const Vec3& from, const Vec3& to) {
  const auto shortest = [](float turn) { return WrapDegrees(turn + 180) - 180; };
  return {shortest(to.x - from.x), shortest(to.y - from.y), shortest(to.z - from.z)};
}

/// The share of its speed that a gesture keeps from one frame to the next.
inline constexpr float inertia = 0.9F;

}  // namespace sorvane
