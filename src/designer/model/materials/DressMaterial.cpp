/*
 * Loads a fabric's weave map and its preview, which share one file name in two folders.
 */
#include "designer/model/materials/DressMaterial.h"

#include "engine/platform/Resources.h"

namespace sorvane::Kestrova {

void DressMaterial::LoadTextures() {
  detailNormalMap = Resources::LoadTexture("Textures/DetailNormalMaps/" + nameOfDetalNormalMap);
  detailNormalMapPreview = Resources::LoadTexture("Textures/DetailNormalMapsPreview/" + nameOfDetalNormalMap);
}

}  // namespace sorvane::Kestrova
