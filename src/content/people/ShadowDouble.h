#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"

namespace sorvane {

/// Takes the shadows from all that `model` has so far, and casts a rough mesh's from `holder` in their place. Doubles
/// that share a mesh cost one draw together, where each part of each dress would cost its own.
void UseShadowDouble(const Ref<Node>& model, const Ref<Node>& holder, MeshPtr mesh);

}  // namespace sorvane
