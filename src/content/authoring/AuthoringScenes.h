#pragma once

#include "engine/scene/Scene.h"

namespace sorvane {

/// "MaterialGenerator": the catalogue editor, on a little square of the shop's town.
void BuildCatalogueScene(SceneBuilder& builder);

/// "ThumbGenerator": a camera that renders every element by itself.
void BuildThumbnailScene(SceneBuilder& builder);

}  // namespace sorvane
