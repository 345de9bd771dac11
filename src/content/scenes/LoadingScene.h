#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

namespace sorvane {

/// What both loading scenes show: the logo over a row of little shops in a sunny sky, and a bar.
struct LoadingScreen {
  Ref<Node> canvas;
  Ref<Image> bar;
};
LoadingScreen BuildLoadingScreen(const Vec2& referenceSize);

/// Shown while the shop is built.
void BuildLoadingScene(SceneBuilder& builder);

}  // namespace sorvane
