#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace sorvane {

class ParticleSystem;

/// Flies coins and stars from where they were earned to their counters.
class ParticlesManager final : public Component {
 public:
  static constexpr int mostParticles = 30;

  Ref<ParticleSystem> levelUpParticles;

  /// Starts the effect of that name ("Coins" or "Exp") with one particle for each unit of the reward, up to the limit.
  void LerpParticle(const Ref<Node>& start, const Ref<Node>& end, const std::string& nameOfParticle, int count);

 private:
  static Routine LerpParticleCorutine(Ref<Node> end, Ref<Node> particle);
};

}  // namespace sorvane
