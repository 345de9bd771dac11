/*
 * Captures the inputs by value, so changing a member afterwards affects only the next rebuild.
 */
#include "designer/model/materials/ProceduralMaterial.h"

#include "designer/model/PatternGenerator.h"

namespace sorvane::Kestrova {

void ProceduralMaterial::RebuildTextures() {
  print = Pending<TexturePtr>(
      [map = pattern, tiling = patternTiling, inks = colors] { return GeneratePattern(map.get(), tiling, inks); });
}

}  // namespace sorvane::Kestrova
