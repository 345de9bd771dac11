/*
 * Shows a short burst of small pictures as part of the interface. Confetti puts a ParticleSystem
 * and a ParticlePictures on one node: the system holds the particles and their curves, and the
 * graphic reads them in Build and adds two triangles for each particle to the interface's mesh.
 */
#include "content/widgets/Confetti.h"

#include "content/widgets/Widgets.h"
#include "core/Layers.h"
#include "engine/ui/UiMesh.h"

namespace sorvane::Widgets {
namespace {

/// Draws the particles of its node's system, since no camera looks at a canvas.
class ParticlePictures final : public Graphic {
 public:
  // The pictures fly across other widgets, which must still get the pointer.
  explicit ParticlePictures(SpritePtr sprite) : sprite(std::move(sprite)) { blocksPointer = false; }

  void Build(UiMesh& mesh, const Rect& /*area*/) const override {
    // Looked up at each build, since Confetti adds the system only after this graphic.
    const ParticleSystem& system = *node->Get<ParticleSystem>();
    for (const Particle& particle : system.particles) {
      const float life = particle.age / particle.lifetime;
      const float side = particle.size * system.sizeOverLife.Evaluate(life);
      const Quat turn = AngleAxis(particle.angle, worldForward);
      // Taking 0.5 off puts the particle's position in the middle of the picture, about which it
      // also turns.
      const auto corner = [&](const Vec2& uv) { return Vec2(particle.position + turn * Vec3{(uv - 0.5F) * side, 0}); };
      const Color tint = particle.color.WithAlpha(system.opacityOverLife.Evaluate(life));
      for (const auto& uvs : halves) {
        mesh.AddTriangle(*sprite->texture, {corner(uvs[0]), corner(uvs[1]), corner(uvs[2])}, uvs, tint);
      }
    }
  }

 private:
  static constexpr std::array<std::array<Vec2, 3>, 2> halves{
      {{Anchor::bottomLeft, Anchor::topLeft, Anchor::topRight},
       {Anchor::bottomLeft, Anchor::topRight, Anchor::bottomRight}}};

  SpritePtr sprite;
};

}  // namespace

Widget Confetti(const Ref<Node>& parent, std::string name, SpritePtr sprite, int count) {
  const Widget burst = Group(parent, std::move(name)).Sized(Vec2{1}).Floating();
  burst->SetLayer(Layers::dontRender);
  burst->Add<ParticlePictures>(std::move(sprite));

  ParticleSystem& system = *burst->Add<ParticleSystem>();
  system.duration = 0.1F;
  system.burst = system.maxParticles = count;
  system.spread = 180;
  system.lifetime = {0.8F, 1.2F};
  system.speed = {320, 620};
  system.size = {34, 50};
  system.spin = {-200, 200};
  system.acceleration = {0, -520, 0};
  system.drag = {2.5F, 2, 2.5F};
  // A picture of size 40 starts at 16, is full size after 0.12 of its life and shrinks back to 16
  // over the last 0.3.
  system.sizeOverLife = {{0, 0.4F}, {0.12F, 1}, {0.7F, 1}, {1, 0.4F}};
  system.opacityOverLife = {{0.7F, 1}, {1, 0}};
  return burst;
}

}  // namespace sorvane::Widgets
