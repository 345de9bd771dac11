/*
 * Scales a customer's figure up as she appears and down as she nears the point where she vanishes,
 * with a burst of sparkles at each end. Every late frame multiplies a spring driven by her age
 * with a shrinking driven by her distance to go. The sparkles live on a node of their own, so they
 * outlast her.
 */
#include "content/people/Entrance.h"

#include <utility>

#include "content/Palette.h"
#include "engine/base/Curve.h"
#include "engine/platform/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "simulation/customers/CustomerManager.h"

namespace sorvane {
namespace {

constexpr float springSeconds = 0.5F;

/// She shrinks between these distances from the point where she vanishes.
constexpr float shrinksFrom = 6;
constexpr float goneAt = 1.5F;

/// A pose cannot be worked out from a scale of zero.
constexpr float leastScale = 0.05F;

constexpr float sparkleSeconds = 0.9F;
constexpr float waistHeight = 7;

/// Stays behind when she is gone, and removes itself.
class Shower final : public Component {
 public:
  void OnStart() override {
    // Sparkles are emitted for 0.5 s and live 0.9 s at most, so the last is gone at 1.4 s, before
    // the node goes at 1.8 s.
    CallAfter(2 * sparkleSeconds, [shower = node] { shower->Destroy(); });
  }
};

}  // namespace

void Entrance::OnCreate() { customer = node->Get<CustomerManager>(); }

void Entrance::Sparkle() const {
  const Ref<Node> shower = Node::Create("Sparkles");
  shower->SetPosition(node->Position() + worldUp * waistHeight);
  shower->Add<Shower>();

  ParticleSystem& system = *shower->Add<ParticleSystem>();
  system.material = Material::Make("Sparkle", "Unlit");
  system.material->SetTexture("_MainTex", Resources::LoadTexture("Sprites/Bubbles/Glint"));
  system.colors = {Colors::white, Palette::gold, Palette::rose};
  system.duration = springSeconds;
  system.burst = 12;
  system.rate = 14;
  system.spawnRadius = 4;
  system.spread = 180;
  system.lifetime = {sparkleSeconds / 2, sparkleSeconds};
  system.speed = {4, 10};
  system.size = {2.4F, 4.6F};
  system.spin = {-160, 160};
  system.acceleration = {0, 12, 0};
  system.drag = Vec3{2};
  system.sizeOverLife = {{0, 0}, {0.2F, 1}, {1, 0}};
  system.Play();
}

void Entrance::OnLateFrame() {
  age += Time::frame;
  const float coming = Eased(Ease::OutBack, Clamp01(age / springSeconds));
  // While she still has an element to go to, the distance counts as 6, which keeps her at full
  // size however near her target is.
  const float toGo = customer->goToElement ? shrinksFrom : distance(node->Position(), customer->moveToPos);
  // The exchange runs only once she is within range, and makes the second shower happen once.
  if (toGo < shrinksFrom && !std::exchange(leaving, true)) Sparkle();

  // At 3.75 from the end, halfway between 1.5 and 6, she has half her size.
  const Vec3 scale{std::max(coming * SmoothStep(goneAt, shrinksFrom, toGo), leastScale)};

  // The first child is scaled, not the node itself, so the node must have a child by now.
  Node& figure = *node->Child(0);
  if (figure.LocalScale() != scale) figure.SetLocalScale(scale);
}

}  // namespace sorvane
