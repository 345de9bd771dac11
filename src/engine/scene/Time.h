#pragma once

#include <cstdint>

/// Game time. Every frame is the same length, however fast the machine draws.
namespace sorvane::Time {

inline constexpr int framesPerSecond = 60;

/// Seconds in a frame and in a fixed step.
inline constexpr float frame = 1.0F / framesPerSecond;
inline constexpr float fixedStep = 0.02F;

/// Frames begun since the engine started.
std::int64_t FrameCount();

/// Game seconds since the engine started.
double Elapsed();

}  // namespace sorvane::Time
