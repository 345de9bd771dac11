#pragma once

namespace sorvane {

/// Makes every scene of the game known to the engine.
void RegisterScenes();

}  // namespace sorvane
