#pragma once

/// The engine's side of loading scenes.
namespace sorvane::SceneLoader {

/// At the start of a frame: replaces the running scene when the one on its way is whole.
void Update();

/// Gives up a load under way, and forgets the scenes.
void Reset();

}  // namespace sorvane::SceneLoader
