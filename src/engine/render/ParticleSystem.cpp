/*
 * Moves particles in the node's own space and builds a square facing the camera for each. Play
 * restarts the clock and throws the burst; OnAnimate then ages, moves and removes particles before
 * it throws new ones, and Build only reads them.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace sorvane {
namespace {

Vec3 DirectionWithin(float degrees, Dice& dice) {
  // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap; 180 degrees
  // gives -1 to 1, the whole sphere.
  const float ahead = dice.Float(std::cos(Radians(degrees)), 1);
  const float around = dice.Float(0, 2 * pi);
  const float aside = std::sqrt(std::max(0.0F, 1 - ahead * ahead));
  return {aside * std::cos(around), aside * std::sin(around), ahead};
}

}  // namespace

// Particles have dice of their own, so that a change of looks never changes how a game goes.
void ParticleSystem::Play() {
  dice = Dice(Time::FrameCount() * 31 + node->SiblingIndex());
  time = 0;
  owed = 0;
  emitting = true;
  Emit(burst);
}

void ParticleSystem::Emit(int count) {
  const auto draw = [this](const Span& span) { return dice.Float(span.min, span.max); };
  // Whatever would exceed `maxParticles` is dropped, not put off.
  for (; count > 0 && std::ssize(particles) < maxParticles; --count) {
    Particle particle;
    particle.position = DirectionWithin(180, dice);
    // The cube root fills the ball evenly: half the particles start beyond 0.79 of the radius.
    particle.position *= spawnRadius * std::cbrt(dice.Float(0, 1));
    particle.velocity = DirectionWithin(spread, dice);
    particle.velocity *= draw(speed);
    particle.size = draw(size);
    particle.spin = draw(spin);
    particle.angle = particle.spin == 0 ? 0 : dice.Float(0, 360);
    particle.lifetime = draw(lifetime);
    if (!colors.empty()) particle.color = dice.Pick(colors);
    particles.push_back(particle);
  }
}

void ParticleSystem::OnEnable() {
  Billboards::OnEnable();
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Billboards::OnDisable();
  emitting = false;
  particles.clear();
}

void ParticleSystem::OnAnimate() {
  for (Particle& particle : particles) {
    particle.velocity += (acceleration - particle.velocity * drag) * Time::frame;
    particle.position += particle.velocity * Time::frame;
    particle.angle += particle.spin * Time::frame;
    particle.age += Time::frame;
  }
  // Done before emission, so the dead make room under `maxParticles`.
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (!emitting) return;

  owed += rate * Time::frame;
  Emit(static_cast<int>(owed));
  // The fraction is carried over: a rate of 25 at 60 frames a second adds about 0.42 a frame, so
  // the third frame throws one and keeps 0.25.
  owed -= std::floor(owed);
  time = std::min(time + Time::frame, duration);
  if (time < duration) return;
  emitting = loop;
  if (loop) {
    time = 0;
    Emit(burst);
  }
}

void ParticleSystem::Build(const Camera& camera, Mesh& mesh) const {
  const Quat facing = camera.node->Rotation();
  // Only x is read, so particle sizes suit a node scaled evenly.
  const float scale = node->WorldScale().x;
  for (const Particle& particle : particles) {
    const float life = particle.age / particle.lifetime;
    const float side = particle.size * sizeOverLife.Evaluate(life) * scale;
    if (side <= 0) continue;
    const Vec3 center = node->TransformPoint(particle.position);
    const Quat turn = facing * AngleAxis(particle.angle, worldForward);
    const Color color = particle.color.WithAlpha(particle.color.a * opacityOverLife.Evaluate(life));
    // Two corners at the left, then two at the right: the order in which LineRenderer also adds
    // its pairs for JoinLastFour.
    for (const Vec2& uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 0}, Vec2{1, 1}}) {
      AddVertex(mesh, center + turn * Vec3{(uv - 0.5F) * side, 0}, uv, color);
    }
    JoinLastFour(mesh);
  }
}

}  // namespace sorvane
