/*
 * Plays a copy of a named effect at one node and keeps it turned towards another until its
 * duration is over. `LerpParticle` prepares the copy, and the routine it starts steers and then
 * destroys it.
 */
#include "interface/ParticlesManager.h"

#include "core/GlobalVariables.h"
#include "engine/render/ParticleSystem.h"

namespace sorvane {
namespace {

constexpr float arrivalDistance = 5;

}  // namespace

void ParticlesManager::LerpParticle(const Ref<Node>& start, const Ref<Node>& end, const std::string& nameOfParticle,
                                    int count) {
  const Ref<Node> original = GlobalVariables::dicOfParticles.Get(nameOfParticle);
  if (!original) return;

  // A copy for each call lets several rewards fly at once.
  const Ref<Node> effect = original->Clone(original->Parent());
  if (const Ref<ParticleSystem> system = effect->Get<ParticleSystem>()) {
    // A reward of 12 allows 12 particles, one of 100 allows 30.
    system->maxParticles = std::min(count, mostParticles);
  }
  effect->SetPosition(start->Position());
  effect->SetActive(true);
  StartRoutine(LerpParticleCorutine(end, effect));
}

Routine ParticlesManager::LerpParticleCorutine(Ref<Node> end, Ref<Node> particle) {
  const Ref<ParticleSystem> system = particle->Get<ParticleSystem>();
  if (!system) co_return;

  system->Play();
  while (system->PlayTime() < system->duration) {
    // Read anew every frame, since the end node may move meanwhile.
    const Vec3 target = end->Position();
    for (Particle& flying : system->particles) {
      const Vec3 at = particle->Position() + particle->TransformDirection(flying.position);
      // Size zero makes a particle vanish on arrival instead of flying past the counter.
      if (distance(at, target) < arrivalDistance) flying.size = 0;
    }
    particle->LookAt(target);
    co_await EndOfFrame{};
  }
  particle->Destroy();
}

}  // namespace sorvane
