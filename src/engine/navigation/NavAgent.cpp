#include "engine/navigation/NavAgent.h"

#include <algorithm>
#include <cmath>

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

/// Two agents farther apart across the floor than this many times the widest radius doubled never give way to each
/// other: one who is neither ahead within the look-ahead nor close beside the way counts for nothing. It lies well
/// past the nearest such distance, for safety.
constexpr float unmovedBeyondRadii = lookAheadRadii + 2;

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

void NavAgent::SteerAll(const std::vector<NavAgent*>& agents) {
  // Each looks only at those near it across the floor, still in the order of `agents`, which is the order in which
  // each one's pull was always added up.
  float widest = 0;
  bool placed = true;
  for (const NavAgent* agent : agents) {
    widest = std::max(widest, agent->radius);
    placed = placed && std::isfinite(agent->position.x) && std::isfinite(agent->position.z);
  }
  const float reach = unmovedBeyondRadii * 2 * widest + 1;
  if (!placed || !std::isfinite(reach)) {
    const std::vector<const NavAgent*> all(agents.begin(), agents.end());
    for (NavAgent* agent : agents) agent->Steer(all);
    return;
  }
  std::vector<std::size_t> alongX(agents.size());
  for (std::size_t index = 0; index < agents.size(); ++index) alongX[index] = index;
  std::ranges::sort(alongX, {}, [&](std::size_t index) { return agents[index]->position.x; });

  std::vector<std::size_t> near;
  std::vector<const NavAgent*> others;
  for (NavAgent* agent : agents) {
    const Vec3& at = agent->position;
    near.clear();
    auto from =
        std::ranges::lower_bound(alongX, at.x - reach, {}, [&](std::size_t i) { return agents[i]->position.x; });
    for (; from != alongX.end() && agents[*from]->position.x <= at.x + reach; ++from) {
      if (std::abs(agents[*from]->position.z - at.z) <= reach) near.push_back(*from);
    }
    std::ranges::sort(near);
    others.clear();
    for (const std::size_t index : near) others.push_back(agents[index]);
    agent->Steer(others);
  }
}

void NavAgent::Steer(const std::vector<const NavAgent*>& others) {
  velocity = {};
  if (onGround) route->Lead(destination);
  if (!destination) return;

  const Vec3 straight = Flattened(*destination - position);
  remaining = onGround ? route->Length() : length(straight);
  if (Arrived()) return;

  const Vec3 heading = onGround ? route->Heading() : Normalized(straight);
  const Vec3 direction = heading + GiveWay(heading, others);
  const float pace = Lerp(slowestShare, 1.0F, *remaining / brakingDistance) * std::min(dot(direction, heading), 1.0F);
  velocity = Normalized(direction) * speed * pace;
}

Vec3 NavAgent::GiveWay(const Vec3& heading, const std::vector<const NavAgent*>& others) const {
  const Vec3 right = cross(worldUp, heading);
  float swerve = 0;
  float braking = 0;
  for (const NavAgent* other : others) {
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
