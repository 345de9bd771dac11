#pragma once

#include "content/people/Pose.h"

/// How people stand and walk.
namespace sorvane::Gait {

/// One moment of a double step that covers `stride`; the phase runs from 0 to 1 and starts as the right heel lands.
Pose Walking(float phase, float stride);

/// Her weight on one leg: the right for a `side` of 1, the left for -1, both for 0.
Pose Standing(float side);

inline constexpr ArmPose handOnHip{{1.78F, 11.3F, 0.12F}, {1, 0, -0.45F}, {-15, 38, 60}};

}  // namespace sorvane::Gait
