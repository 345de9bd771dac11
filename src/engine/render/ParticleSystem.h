#pragma once

#include <vector>

#include "engine/base/Curve.h"
#include "engine/base/Random.h"
#include "engine/render/Billboards.h"

namespace sorvane {

struct Particle {
  Vec3 position;  ///< In the system's own space.
  Vec3 velocity;
  float size = 1;
  float angle = 0;
  float spin = 0;
  float age = 0;
  float lifetime = 1;
  Color color = Colors::white;
};

/// Small pictures that are thrown along the node's +z and move with the node.
class ParticleSystem final : public Billboards {
 public:
  /// Each particle draws its own value from such a span.
  struct Span {
    float min = 0;
    float max = 0;
  };

  float duration = 1;  ///< Seconds of emission.
  bool loop = false;
  bool playOnEnable = false;
  int maxParticles = 100;  ///< Alive at once.
  int burst = 0;           ///< Thrown at the start.
  float rate = 0;          ///< Thrown each second.

  float spawnRadius = 0;
  float spread = 0;  ///< Degrees away from +z; 180 is every direction.
  Span lifetime{1, 1};
  Span speed{1, 1};
  Span size{1, 1};
  Span spin;                                 ///< Degrees a second.
  std::vector<Color> colors{Colors::white};  ///< Each particle takes one.

  Vec3 acceleration;  ///< In the system's own space.
  Vec3 drag;          ///< The share of its speed along each axis that a particle loses each second.
  Curve sizeOverLife{{0, 1}};
  Curve opacityOverLife{{0, 1}};

  /// The living ones; they may be changed.
  std::vector<Particle> particles;

  /// Starts the emission from its beginning.
  void Play();
  /// Ends the emission; the living particles go on.
  void Stop() { emitting = false; }
  bool Playing() const { return emitting || !particles.empty(); }

  /// Seconds since `Play`, stopping at `duration`.
  float PlayTime() const { return time; }

  void Build(const Camera& camera, Mesh& mesh) const override;
  void OnEnable() override;
  void OnDisable() override;
  void OnAnimate() override;

 private:
  void Emit(int count);

  Dice dice{0};
  float time = 0;
  float owed = 0;
  bool emitting = false;
};

}  // namespace sorvane
