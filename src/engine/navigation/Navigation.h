#pragma once

#include "engine/base/Math.h"

namespace sorvane {
class Node;
}

/// The engine's side of navigation.
namespace sorvane::Navigation {

/// Once a frame, after the bodies have moved: rebuilds the mesh if ground or obstacles changed, and steers the agents.
void Update();

/// Forgets the mesh.
void Reset();

/// Changes whenever ground or obstacles have changed.
int Version();

/// Whether a body of this radius that stood at the point would be clear of every piece of furniture, but for that
/// under `own`.
bool StandsClear(const Vec3& point, float radius, const Node* own = nullptr);

/// Whether the middle of some agent is nearer to the point than `within`, on the same storey.
bool AnyAgentNear(const Vec3& point, float within);

}  // namespace sorvane::Navigation
