#include "designer/model/geometry/SkinnedCollisionHelper.h"

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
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
  if (!renderer || !collide) return;
  // A collider reads only where the corners stand and how they join, so the posed copy keeps no more than that.
  const MeshPtr posed = renderer->Bake();
  if (!posed) return collide->SetMesh(nullptr);
  auto outline = std::make_shared<Mesh>();
  outline->name = std::move(posed->name);
  outline->positions = std::move(posed->positions);
  outline->subMeshes = std::move(posed->subMeshes);
  collide->SetMesh(outline);
}

}  // namespace sorvane::Kestrova
