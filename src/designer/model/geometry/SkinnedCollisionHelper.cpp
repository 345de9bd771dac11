#include "designer/model/geometry/SkinnedCollisionHelper.h"

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace sorvane::Kestrova {

void SkinnedCollisionHelper::OnStart() {
  forceUpdate = true;
  if (!node->Get<SkinnedRenderer>() || !node->Get<MeshCollider>()) {
    Log::Error(node->name + " has no skinned renderer or no mesh collider");
  }
}

void SkinnedCollisionHelper::OnFrame() {
  if (std::exchange(forceUpdate, false)) UpdateCollisionMesh();
}

void SkinnedCollisionHelper::UpdateCollisionMesh() const {
  const Ref<SkinnedRenderer> renderer = node->Get<SkinnedRenderer>();
  const Ref<MeshCollider> collide = node->Get<MeshCollider>();
  if (renderer && collide) collide->SetMesh(renderer->Bake());
}

}  // namespace sorvane::Kestrova
