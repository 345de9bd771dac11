/*
 * Ties each scene name to the function that builds it, so that scenes can be asked for by name.
 */
#include "content/Scenes.h"

#include "content/authoring/AuthoringScenes.h"
#include "content/designer/DesignerScenes.h"
#include "content/scenes/LoadingScene.h"
#include "content/scenes/ShopScene.h"
#include "engine/scene/Scene.h"

namespace sorvane {

void RegisterScenes() {
  Scene::Register("Loading", BuildLoadingScene);
  // The lambda fits the call to the registered form: one builder in, nothing returned.
  Scene::Register("House_01", [](SceneBuilder& builder) { BuildShopScene(builder); });
  Scene::Register("MaterialGenerator", BuildCatalogueScene);
  Scene::Register("ThumbGenerator", BuildThumbnailScene);
  Scene::Register("DesignerLoading", Kestrova::BuildDesignerLoadingScene);
  Scene::Register("MainSceneKV", Kestrova::BuildDesignerScene);
}

}  // namespace sorvane
