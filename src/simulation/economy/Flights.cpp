#include "simulation/economy/Flights.h"

#include "core/SC.h"
#include "interface/ParticlesManager.h"
#include "interface/camera/CameraManager.h"

namespace sorvane::Flights {

void Coins(const Ref<Node>& from, int count) {
  SC::particleManager->LerpParticle(from, SC::cameraManager->endHolderForCoins, "Coins", count);
}

void Experience(const Ref<Node>& from, int count) {
  SC::particleManager->LerpParticle(from, SC::cameraManager->endHolderForExp, "Exp", count);
}

}  // namespace sorvane::Flights
