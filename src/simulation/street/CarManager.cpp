#include "simulation/street/CarManager.h"

#include "core/SC.h"
#include "engine/scene/Time.h"
#include "simulation/street/CarsManager.h"

namespace sorvane {
namespace {

constexpr float arrivalDistance = 5;

/// The share of the remaining way that a car covers in a second.
constexpr float pace = 0.1F;

constexpr Vec3 aboutTurn{0, 180, 0};

}  // namespace

void CarManager::SetPath(const Ref<Node>& newPath) {
  path = newPath;
  endPos = path->Find("End");
  node->SetPosition(path->Find("Start")->Position());
  node->LookAt(endPos->Position());
  node->Rotate(aboutTurn);
}

void CarManager::OnFrame() {
  if (distance(node->Position(), endPos->Position()) > arrivalDistance) {
    node->SetPosition(Lerp(node->Position(), endPos->Position(), Time::frame * pace));
    return;
  }
  SC::carsManager->ReturnPath(path);
  SC::carsManager->GenerateCar();
  node->Destroy();
}

}  // namespace sorvane
