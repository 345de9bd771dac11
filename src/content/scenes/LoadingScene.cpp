#include "content/scenes/LoadingScene.h"

#include "engine/ui/Canvas.h"
#include "interface/LoadLevelMenager.h"

namespace sorvane {

void BuildLoadingScene(SceneBuilder& /*builder*/) {
  Canvas::Create("Canvas", Canvas::Mode::Overlay)->node->Add<LoadLevelMenager>();
}

}  // namespace sorvane
