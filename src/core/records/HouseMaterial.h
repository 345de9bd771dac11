#pragma once

#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Ref.h"

namespace sorvane {

class Node;

/// A floor or wall paint of the catalogue.
struct HouseMaterial {
  int XML_ID = 0;
  std::string category;  ///< "Walls", or the name of a group of floors.
  std::string nameOfMat;
  std::string tumbSpriteName;
  int unlockAfterLvl = 0;
  int numOfSecForCreation = 0;
  int price = 0;
  int exp = 0;

  std::string nameOfMainTex;
  float mainTileX = 1;
  float mainTileY = 1;
  std::string nameOfAOTex;
  float aoTileX = 1;
  float aoTileY = 1;
  float specular = 0;
  Color mainColor = Colors::clear;

  Ref<Node> refToScrollItem;

  void SetValues(const HouseMaterial& mat) { *this = mat; }
};

using HouseMaterialPtr = std::shared_ptr<HouseMaterial>;

}  // namespace sorvane
