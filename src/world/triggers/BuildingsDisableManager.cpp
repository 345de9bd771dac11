/*
 * Switches off the mesh renderers under a node on the buildings layer when it enters the trigger,
 * and on again when it leaves. Only renderers are touched, so the colliders remain to report the
 * exit.
 */
#include "world/triggers/BuildingsDisableManager.h"

#include "core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace sorvane {
namespace {

bool IsBuilding(const Collider& other) { return other.node && other.node->Layer() == Layers::buildings; }

}  // namespace

void BuildingsDisableManager::DisableMeshRenderers(const Ref<Node>& root, bool show) {
  for (const Ref<MeshRenderer>& renderer : root->GetAllInSubtree<MeshRenderer>()) renderer->SetEnabled(show);
}

void BuildingsDisableManager::OnTriggerEnter(Collider& other) {
  if (IsBuilding(other)) DisableMeshRenderers(other.node, false);
}

void BuildingsDisableManager::OnTriggerExit(Collider& other) {
  if (IsBuilding(other)) DisableMeshRenderers(other.node, true);
}

}  // namespace sorvane
