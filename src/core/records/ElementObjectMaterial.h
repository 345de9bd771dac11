#pragma once

#include <memory>
#include <string>

#include "engine/base/Color.h"

namespace sorvane {

/// How the catalogue colours one material slot of an element's model.
struct ElementObjectMaterial {
  std::string nameOfShader;
  std::string nameOfMainTex;
  Color color = Colors::white;
  float specular = 0;
  float mainTileX = 1;
  float mainTileY = 1;
};

using ElementObjectMaterialPtr = std::shared_ptr<ElementObjectMaterial>;

}  // namespace sorvane
