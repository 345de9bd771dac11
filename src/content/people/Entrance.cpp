#include "content/people/Entrance.h"

#include "engine/base/Curve.h"
#include "engine/scene/Time.h"
#include "simulation/customers/CustomerManager.h"

namespace sorvane {
namespace {

constexpr float springSeconds = 0.35F;

/// She shrinks between these distances from the point where she vanishes.
constexpr float shrinksFrom = 4.5F;
constexpr float goneAt = 1.5F;

/// A pose cannot be worked out from a scale of zero.
constexpr float leastScale = 0.05F;

}  // namespace

void Entrance::OnCreate() { customer = node->Get<CustomerManager>(); }

void Entrance::OnLateFrame() {
  age += Time::frame;
  const float coming = Eased(Ease::OutBack, Clamp01(age / springSeconds));
  const float toGo = customer->goToElement ? shrinksFrom : distance(node->Position(), customer->moveToPos);
  const Vec3 scale{std::max(coming * SmoothStep(goneAt, shrinksFrom, toGo), leastScale)};

  Node& figure = *node->Child(0);
  if (figure.LocalScale() != scale) figure.SetLocalScale(scale);
}

}  // namespace sorvane
