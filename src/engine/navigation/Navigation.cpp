/*
 * Runs navigation for a frame and answers questions about furniture and agents near a point.
 * Update places the shapes, rebuilds the mesh from them, and only then lets the agents follow
 * their bodies and steer, so that they work on the current mesh. StandsClear and AnyAgentNear ask
 * the shapes and agents directly.
 */
#include "engine/navigation/Navigation.h"

#include <algorithm>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavShape.h"
#include "engine/navigation/NavTile.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/Node.h"

namespace sorvane::Navigation {
namespace {

/// Agents on different storeys are never near each other.
constexpr float sameStorey = 8;

bool IsUnder(const Node* node, const Node* root) {
  for (; node != nullptr; node = node->Parent().Get()) {
    if (node == root) return true;
  }
  return false;
}

}  // namespace

void Update() {
  const std::vector<NavAgent*>& agents = ActiveSet<NavAgent>::All();
  // Without agents the shapes are not placed here either, so StandsClear goes on with their last
  // footprints.
  if (agents.empty()) return;

  for (NavShape* shape : ActiveSet<NavShape>::All()) shape->Place();
  NavMesh::Current().Rebuild();

  for (NavAgent* agent : agents) agent->Follow();
  NavAgent::SteerAll(agents);
}

void Reset() { NavMesh::Discard(); }

int Version() { return NavMesh::Current().Version(); }

bool StandsClear(const Vec3& point, float radius, const Node* own) {
  // Placed furniture is already widened by the clearance of 1.5, so only the difference is added:
  // a radius of 2 widens it by 0.5, and a radius of 1 narrows it by 0.5.
  const Vec3 widening{radius - NavShape::clearance, 0, radius - NavShape::clearance};
  for (const NavShape* shape : ActiveSet<NavShape>::All()) {
    if (shape->GetRole() != NavShape::Role::Furniture || !shape->Placed()) continue;
    const Footprint& placed = *shape->Placed();
    const float foot = placed.center.y - placed.halfSize.y;
    if (point.y < foot - NavTile::step || point.y > placed.center.y + placed.halfSize.y) continue;
    const Footprint body{placed.center, placed.right, placed.halfSize + widening};
    if (body.Covers(point) && (own == nullptr || !IsUnder(shape->node.Get(), own))) return false;
  }
  return true;
}

bool AnyAgentNear(const Vec3& point, float within) {
  return std::ranges::any_of(ActiveSet<NavAgent>::All(), [&](const NavAgent* agent) {
    const Vec3 offset = agent->node->Position() - point;
    return length(Flattened(offset)) < within && std::abs(offset.y) < sameStorey;
  });
}

}  // namespace sorvane::Navigation
