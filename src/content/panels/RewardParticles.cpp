#include "content/panels/Panels.h"
#include "engine/platform/Screen.h"
#include "engine/render/ParticleSystem.h"
#include "interface/camera/CameraManager.h"

namespace sorvane::Panels {
namespace {

constexpr float flightSeconds = 0.9F;
constexpr float effectSeconds = 1.6F;

/// Shares of the screen's height.
constexpr float pieceSize = 0.058F;
constexpr float fanRadius = 0.14F;

/// How far behind their goal the pieces fly, so that none counts as arrived before it is at the counter.
constexpr float clearance = 8;

/// Fans its node's particles out and draws them in to a counter, at an even pace on the screen. Flying straight at a
/// goal just in front of the camera, they would crawl for most of the way and then jump.
class FlightPath final : public Component {
 public:
  explicit FlightPath(Ref<Node> goal) : goal(std::move(goal)) {}

  void OnLateFrame() override {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;

    const Vec3 end = camera->WorldToScreen(goal->Position());
    const Vec2 start = camera->WorldToScreen(node->Position());
    const float depth = end.z + clearance;
    const float viewHeight = 2 * depth * std::tan(Radians(camera->fieldOfView / 2));

    for (Particle& piece : node->Get<ParticleSystem>()->particles) {
      if (piece.size == 0) continue;
      const float way = piece.age / flightSeconds;
      const Vec2 fan = Vec2(piece.velocity) * fanRadius * Screen::Size().y * Eased(Ease::Out, Clamp01(2 * way));
      const Vec2 at = Lerp(start + fan, Vec2(end), way * way * way);
      piece.position = node->InverseTransformPoint(way < 1 ? camera->ScreenToWorld({at, depth}) : goal->Position());
      piece.size = pieceSize * viewHeight;
    }
  }

 private:
  Ref<Node> goal;
};

void BuildStream(const Ref<Node>& parent, const std::string& name, std::string_view icon, const Ref<Node>& goal) {
  const Ref<Node> node = parent->AddChild(name);
  node->SetActive(false);
  node->Add<FlightPath>(goal);

  ParticleSystem& system = *node->Add<ParticleSystem>();
  system.material = Material::Make(name, "Reward");
  if (const SpritePtr picture = Widgets::IconNamed(icon)) system.material->SetTexture("_MainTex", picture->texture);
  system.duration = effectSeconds;
  system.lifetime = {effectSeconds, effectSeconds};
  system.burst = 3;
  system.rate = 50;
  system.spread = 180;
  system.speed = {0.5F, 1};
  system.spin = {-120, 120};
  system.sizeOverLife = {{0, 0.3F}, {0.12F, 1, Ease::OutBack}, {flightSeconds / effectSeconds, 0.8F}};
  system.opacityOverLife = {{0, 1}, {flightSeconds / effectSeconds, 0, Ease::Step}};
}

}  // namespace

void BuildRewardParticles(const Stage& stage) {
  const Ref<Node> particles = Node::Create("Particles");
  const CameraManager& camera = *stage.Manager<CameraManager>();
  BuildStream(particles, "Coins", "Coin", camera.endHolderForCoins);
  BuildStream(particles, "Exp", "Star", camera.endHolderForExp);
}

}  // namespace sorvane::Panels
