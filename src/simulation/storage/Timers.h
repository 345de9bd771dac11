#pragma once

#include <optional>

#include "engine/base/Clock.h"

namespace sorvane {

/// What is left of a wait on the device's clock; nothing once it is overdue.
inline std::optional<float> SecondsLeft(Moment start, int durationInSeconds) {
  const long long left = durationInSeconds * 1000LL - Clock::MillisecondsSince(start);
  if (left < 0) return std::nullopt;
  return static_cast<float>(left) / 1000;
}

}  // namespace sorvane
