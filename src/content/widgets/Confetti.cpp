#include "content/widgets/Confetti.h"

#include "content/widgets/Widgets.h"
#include "core/Layers.h"

namespace sorvane::Widgets {
namespace {

/// Shows each particle of its node's system as one of the node's children, since no camera looks at a canvas.
class ParticlePictures final : public Component {
 public:
  void OnLateFrame() override {
    const ParticleSystem& system = *node->Get<ParticleSystem>();
    const std::size_t alive = std::min(system.particles.size(), node->OwnedChildren().size());
    for (std::size_t index = 0; index < std::max(alive, shown); ++index) {
      Node& picture = *node->OwnedChildren()[index];
      picture.SetActive(index < alive);
      if (index < alive) Pose(picture, system, system.particles[index]);
    }
    shown = alive;
  }

 private:
  static void Pose(Node& picture, const ParticleSystem& system, const Particle& particle) {
    const float life = particle.age / particle.lifetime;
    UiRect& rect = *picture.Get<UiRect>();
    rect.SetAnchoredPosition(Vec2(particle.position));
    rect.sizeDelta = Vec2{particle.size * system.sizeOverLife.Evaluate(life)};
    picture.SetLocalEuler({0, 0, particle.angle});
    picture.Get<Image>()->color = particle.color.WithAlpha(system.opacityOverLife.Evaluate(life));
  }

  std::size_t shown = 0;
};

}  // namespace

Widget Confetti(const Ref<Node>& parent, std::string name, SpritePtr sprite, int count) {
  const Widget burst = Group(parent, std::move(name)).Sized({}).Floating();
  for (int piece = 0; piece < count; ++piece) Picture(burst, "Piece", sprite).Sized({}).Hidden();
  burst->SetLayer(Layers::dontRender);
  burst->Add<ParticlePictures>();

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
  system.sizeOverLife = {{0, 0.4F}, {0.12F, 1}, {0.7F, 1}, {1, 0.4F}};
  system.opacityOverLife = {{0.7F, 1}, {1, 0}};
  return burst;
}

}  // namespace sorvane::Widgets
