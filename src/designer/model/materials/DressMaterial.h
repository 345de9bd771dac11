#pragma once

#include <string>

#include "engine/render/Texture.h"

namespace sorvane::Kestrova {

/// A fabric: its weave and how it shines.
struct DressMaterial {
  int id = 0;
  std::string name;
  Color specularColor;
  float smoothness = 0;
  float intensity = 0;  ///< Of the weave, 0 to 1.
  float detailNormalMapTile = 1;
  std::string nameOfDetalNormalMap;
  TexturePtr detailNormalMapPreview;
  TexturePtr detailNormalMap;

  void LoadTextures();
};

}  // namespace sorvane::Kestrova
