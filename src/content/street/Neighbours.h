#pragma once

#include "content/shapes/Shape.h"

/// The houses of the town, painted in their vertices. Each stands with the middle of its front on the origin and faces
/// -z.
namespace sorvane::Neighbours {

inline constexpr float width = 40;
inline constexpr float depth = 30;
inline constexpr int varieties = 12;

/// A distant one has only the details that show from afar.
Shape House(int variety, bool distant);

}  // namespace sorvane::Neighbours
