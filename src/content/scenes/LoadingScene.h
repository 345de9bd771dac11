#pragma once

#include "engine/scene/Scene.h"

namespace sorvane {

/// The logo and a bar, shown while the shop is built.
void BuildLoadingScene(SceneBuilder& builder);

}  // namespace sorvane
