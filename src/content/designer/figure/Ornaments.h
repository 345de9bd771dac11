#pragma once

#include <string>
#include <vector>

#include "content/dresses/Relief.h"
#include "content/shapes/Shape.h"

namespace sorvane::Kestrova {

/// A ribbon or a rhinestone.
struct Ornament {
  std::string name;
  bool gem = false;
  Shape shape;  ///< About 2 wide, lying on z = 0 and facing +z.

  /// Facing -z, as the designer pins it on.
  MeshPtr ToMesh(float halfWidth) const;
};

std::vector<Ornament> Ornaments();

/// Of the maps "Ribbon", which all ribbons share.
Relief RibbonRelief();

}  // namespace sorvane::Kestrova
