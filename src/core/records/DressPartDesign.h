#pragma once

#include <memory>
#include <string>

namespace sorvane {

/// One part of a piece of clothing.
struct DressPartDesign {
  std::string typeOfDress;  ///< "DressTop", "DressBottom", "DressBelt", "SleeveLeft" or "SleeveRight".
  std::string nameOfModel;
  std::string nameOfDiffuseTex;
  float specular = 0;
};

using DressPartDesignPtr = std::shared_ptr<DressPartDesign>;

}  // namespace sorvane
