#pragma once

/// The engine's side of navigation.
namespace sorvane::Navigation {

/// Once a frame, after the bodies have moved: rebuilds the mesh if ground or obstacles changed, and steers the agents.
void Update();

/// Forgets the mesh.
void Reset();

}  // namespace sorvane::Navigation
