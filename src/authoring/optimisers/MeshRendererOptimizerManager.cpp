/*
 * Copies one set of lighting and motion flags onto a list of nodes, the shadow flags to the
 * renderer and the rest to BakeSettings.
 */
#include "authoring/optimisers/MeshRendererOptimizerManager.h"

#include "authoring/optimisers/BakeSettings.h"
#include "engine/render/Renderer.h"

namespace sorvane {

void MeshRendererOptimizerManager::SetParameters(const std::vector<Ref<Node>>& list) const {
  for (const Ref<Node>& object : list) {
    const Ref<BakeSettings> settings = object->GetOrAdd<BakeSettings>();
    settings->isStatic = isStatic;
    const Ref<Renderer> renderer = object->Get<Renderer>();
    // Nodes without a renderer still get a BakeSettings, but only its static flag is set.
    if (!renderer) continue;
    renderer->castsShadows = castShadows;
    renderer->receivesShadows = reciveShadows;
    settings->lightProbes = useLightProbes;
    settings->reflectionProbes = reflectionProbes;
    settings->motionVectors = moutionVectors;
  }
}

}  // namespace sorvane
