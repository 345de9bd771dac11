/*
 * Each GenerateCar call starts a routine that waits, takes a path out of listOfPaths and sends a
 * painted clone along it. At the end the CarManager gives the path back and calls GenerateCar
 * again, so the count begun in OnStart stays level.
 */
#include "simulation/street/CarsManager.h"

#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/render/Renderer.h"
#include "simulation/street/CarManager.h"

namespace sorvane {
namespace {

constexpr int shortestPause = 5;
constexpr int longestPause = 14;

}  // namespace

void CarsManager::OnStart() {
  for (const TexturePtr& texture : listOfTextures) dicOfTextures[Split(texture->name, '_').front()].push_back(texture);
  for (int car = 0; car < numberOfCars; ++car) GenerateCar();
}

void CarsManager::GenerateCar() {
  StartRoutine(GenerateCarAfterSec(static_cast<float>(Random().Int(shortestPause, longestPause))));
}

Routine CarsManager::GenerateCarAfterSec(float sec) {
  co_await Seconds{sec};
  while (listOfPaths.empty()) co_await NextFrame{};

  const Ref<Node>& model = Random().Pick(refToCars);
  const Ref<Node> car = model->Clone(holderForCars);
  Paint(car, model->name);

  // Nothing is awaited since the list was seen to hold a path, so no other routine can have
  // emptied it.
  const Ref<Node> path = Random().Pick(listOfPaths);
  std::erase(listOfPaths, path);
  car->Add<CarManager>()->SetPath(path);
  car->SetActive(true);
}

void CarsManager::Paint(const Ref<Node>& car, const std::string& nameOfTemplate) {
  // A template without paints gets an empty list here and keeps its own material.
  const std::vector<TexturePtr>& paints = dicOfTextures[nameOfTemplate];
  if (!paints.empty()) car->Child(0)->Get<Renderer>()->OwnMaterial()->SetTexture("_MainTex", Random().Pick(paints));
}

}  // namespace sorvane
