#pragma once

#include <vector>

#include "content/shapes/Shapes.h"
#include "engine/render/Material.h"

/// The masonry of wall cells, and of the wall elements that take their place.
namespace sorvane::WallShapes {

/// The wall's materials in the order of its slots: outside, inside paint, and trim.
std::vector<MaterialPtr> Materials();

/// Full height between two values of x, and the low part that stands when the wall is cut down.
Shape Full(float left, float right);
Shape Low(float left, float right);

/// Full height with an opening, which is convex and the same on both sides of the wall's middle. One that starts at
/// y = 0 is a doorway.
Shape Pierced(float left, float right, const Outline& opening);

/// A corner pole about the origin, in the trim's colours.
Shape Pole(bool full);

}  // namespace sorvane::WallShapes
