#pragma once

#include <map>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace sorvane {

/// Keeps a few cars going along the street.
class CarsManager final : public Component {
 public:
  std::vector<Ref<Node>> refToCars;    ///< Templates that face backward; the first child is the painted body.
  std::vector<Ref<Node>> listOfPaths;  ///< The free ones, each with the children "Start" and "End".
  /// Paints, each named after its template up to the first "_".
  std::vector<TexturePtr> listOfTextures;
  int numberOfCars = 0;
  Ref<Node> holderForCars;

  void OnStart() override;

  /// Sends a car in a few seconds, or as soon after that as a path is free.
  void GenerateCar();
  void ReturnPath(const Ref<Node>& path) { listOfPaths.push_back(path); }

 private:
  Routine GenerateCarAfterSec(float sec);
  void Paint(const Ref<Node>& car, const std::string& nameOfTemplate);

  std::map<std::string, std::vector<TexturePtr>> dicOfTextures;
};

}  // namespace sorvane
