#pragma once

#include "content/people/Detail.h"
#include "content/shapes/Shape.h"

/// Small ornaments, each about 2 wide about the origin, lying on the plane z = 0 and facing +z.
namespace sorvane::Trimmings {

/// Two loops and a knot.
Shape Bow(Detail detail);
/// The two ends that hang from a bow.
Shape BowTails(Detail detail, float length);
Shape Rose(Detail detail);
/// A dome: a button, a pearl or a stud.
Shape Bead(Detail detail);

}  // namespace sorvane::Trimmings
