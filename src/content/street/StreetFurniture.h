#pragma once

#include "content/shapes/Shape.h"

/// What stands on pavements and lawns, painted in its vertices, on the origin and facing -z.
namespace sorvane::StreetFurniture {

Shape Lamp();
Shape Bench();
Shape PostBox();
/// The shop's own sign, with balloons tied to it.
Shape SandwichBoard();
Shape Fountain(float radius);
/// With two stools, under a parasol of that colour.
Shape CafeTable(const Color& parasol);
/// Flags on a string that sags between two points.
Shape Bunting(const Vec3& from, const Vec3& to);

}  // namespace sorvane::StreetFurniture
