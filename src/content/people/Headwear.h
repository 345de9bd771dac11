#pragma once

#include "content/people/Detail.h"
#include "content/shapes/Shape.h"

/// Hats and glasses, in the body's space. What is painted white takes the wearer's colour.
namespace sorvane::Headwear {

Shape SunHat(Detail detail);
Shape Beret(Detail detail);
Shape Boater(Detail detail);
Shape PeakedCap(Detail detail);

Shape RoundGlasses(Detail detail);
Shape CatEyeGlasses(Detail detail);
Shape Sunglasses(Detail detail);

}  // namespace sorvane::Headwear
