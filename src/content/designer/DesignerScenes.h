#pragma once

#include "engine/scene/Scene.h"

namespace sorvane::Kestrova {

void BuildDesignerLoadingScene(SceneBuilder& builder);

/// "MainSceneKV": the figure in her fitting room, the ring of cards and the panels.
void BuildDesignerScene(SceneBuilder& builder);

}  // namespace sorvane::Kestrova
