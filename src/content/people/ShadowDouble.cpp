/*
 * Silences the renderers already under the model before adding the double, so a holder inside the
 * model still gets its shadow.
 */
#include "content/people/ShadowDouble.h"

#include "engine/render/Renderer.h"

namespace sorvane {

void UseShadowDouble(const Ref<Node>& model, const Ref<Node>& holder, MeshPtr mesh) {
  for (const Ref<Renderer>& part : model->GetAllInSubtree<Renderer>()) part->castsShadows = false;
  holder->AddChild("ShadowDouble")->Add<MeshRenderer>(std::move(mesh), Material::Make("ShadowDouble", "ShadowOnly"));
}

}  // namespace sorvane
