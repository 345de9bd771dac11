#include "engine/navigation/NavAgent.h"

#include "engine/navigation/NavRoute.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/Node.h"

namespace sorvane {
namespace {

/// An agent has arrived this near to the end of its way, whatever its stopping distance.
constexpr float arrivalTolerance = 0.5F;

/// It slows down over the last stretch, so as not to circle its goal.
constexpr float brakingDistance = 4;
constexpr float slowestShare = 0.5F;

/// It looks out for others this many times their two radii ahead.
constexpr float lookAheadRadii = 4;

/// The strongest sideways pull, as a share of the forward one: a turn of about 50 degrees.
constexpr float strongestSwerve = 1.2F;

/// Of two who meet head on, each steps to her right.
constexpr float rightHandBias = 0.2F;

/// One who catches up with another walks no slower than this share of her speed.
constexpr float followingShare = 0.6F;

constexpr float sameStorey = 8;

}  // namespace

NavAgent::NavAgent() = default;

NavAgent::NavAgent(const NavAgent& original)
    : Component(original),
      speed(original.speed),
      radius(original.radius),
      stoppingDistance(original.stoppingDistance) {}

NavAgent::~NavAgent() = default;

void NavAgent::OnEnable() {
  route = std::make_unique<NavRoute>();
  ActiveSet<NavAgent>::Join(this);
}

void NavAgent::OnDisable() {
  ActiveSet<NavAgent>::Leave(this);
  route.reset();
  remaining.reset();
  velocity = {};
}

void NavAgent::SetDestination(const Vec3& point) {
  if (destination && SamePoint(*destination, point)) return;
  destination = point;
  remaining.reset();
}

void NavAgent::ClearDestination() {
  destination.reset();
  remaining.reset();
  velocity = {};
}

float NavAgent::RemainingDistance() const {
  return remaining.value_or(destination ? length(Flattened(*destination - node->Position())) : 0);
}

bool NavAgent::Arrived() const { return remaining && *remaining <= std::max(stoppingDistance, arrivalTolerance); }

void NavAgent::Follow() {
  const Vec3 body = node->Position();
  const std::optional<Vec3> allowed = route->Follow(body);
  onGround = allowed.has_value();
  position = allowed.value_or(body);
  if (!SamePoint(position, body)) node->SetPosition(position);
}

void NavAgent::Steer() {
  velocity = {};
  if (onGround) route->Lead(destination);
  if (!destination) return;

  const Vec3 straight = Flattened(*destination - position);
  remaining = onGround ? route->Length() : length(straight);
  if (Arrived()) return;

  const Vec3 heading = onGround ? route->Heading() : Normalized(straight);
  const Vec3 direction = heading + GiveWay(heading);
  const float pace = Lerp(slowestShare, 1.0F, *remaining / brakingDistance) * std::min(dot(direction, heading), 1.0F);
  velocity = Normalized(direction) * speed * pace;
}

Vec3 NavAgent::GiveWay(const Vec3& heading) const {
  const Vec3 right = cross(worldUp, heading);
  float swerve = 0;
  float braking = 0;
  for (const NavAgent* other : ActiveSet<NavAgent>::All()) {
    const Vec3 offset = other->position - position;
    const float apart = radius + other->radius;
    const float ahead = dot(offset, heading);
    const float range = std::min(apart * lookAheadRadii, *remaining);
    if (other == this || ahead < -apart || ahead > range || std::abs(offset.y) > sameStorey) continue;

    const float aside = dot(offset, right) - rightHandBias;
    const float inTheWay = 1 - SmoothStep(apart * 0.75F, apart * 1.5F, std::abs(aside));
    const float urgency =
        inTheWay * (ahead < 0 ? 1 + ahead / apart : InverseLerp(apart * lookAheadRadii, apart, ahead));
    swerve += aside > 0 ? -urgency : urgency;

    const bool follows = ahead > 0 && ahead < 2 * apart && dot(other->velocity, heading) > 0;
    if (follows) braking = std::max(braking, urgency * (1 - followingShare));
  }

  // The last steps go straight to the goal, whoever stands beside it.
  const float freedom = InverseLerp(arrivalTolerance, brakingDistance, *remaining);
  return (right * std::clamp(swerve, -1.0F, 1.0F) * strongestSwerve - heading * braking) * freedom;
}

}  // namespace sorvane
