#pragma once

#include "engine/scene/Node.h"

namespace sorvane {

/// Builds "Canvas" with every panel of the shop, "Particles" and the services, and binds them to the managers on
/// `scriptsHolder`.
///
/// The canvas has three empty groups for others to fill, each at its place in the drawing order: "Rewards" among the
/// dialogs, "Tutorial" above them, and "Pointer" above that.
void BuildShopInterface(const Ref<Node>& scriptsHolder);

/// Only the element categories and the element list, for a scene that edits the catalogue.
void BuildBuildingLists(const Ref<Node>& canvas, const Ref<Node>& scriptsHolder);

}  // namespace sorvane
