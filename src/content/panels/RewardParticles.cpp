#include "content/panels/Panels.h"
#include "engine/render/ParticleSystem.h"

namespace sorvane::Panels {
namespace {

/// A stream that shoots toward the camera and slows down. Its pieces shrink as they come near, and so keep about one
/// size on the screen.
void BuildStream(const Ref<Node>& parent, const std::string& name, std::string_view icon) {
  const Ref<Node> node = parent->AddChild(name);
  node->SetActive(false);

  ParticleSystem& system = *node->Add<ParticleSystem>();
  system.material = Material::Make(name, "Reward");
  system.material->SetTexture("_MainTex", Widgets::IconNamed(icon)->texture);
  system.duration = 1.8F;
  system.burst = 1;
  system.rate = 40;
  system.spawnRadius = 1.6F;
  system.lifetime = {system.duration, system.duration};
  system.speed = {210, 220};
  system.drag = {0, 0, 1.4F};
  system.size = {5.5F, 6.5F};
  system.spin = {-120, 120};
  system.sizeOverLife = {{0, 1}, {0.55F, 0.14F, Ease::Out}, {0.7F, 0}};
}

}  // namespace

void BuildRewardParticles() {
  const Ref<Node> particles = Node::Create("Particles");
  BuildStream(particles, "Coins", "Coin");
  BuildStream(particles, "Exp", "Star");
}

}  // namespace sorvane::Panels
