#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace sorvane {

/// The road lies this far below the pavements, on which people and the markers of the truck stand.
inline constexpr float kerbHeight = 0.8F;

/// The inactive template of the delivery truck, which faces +z and has its door on the right. Its triggers "ExitTruck"
/// and "RemoveOrder" open the cab and the back for a while.
Ref<Node> BuildTruck(const Ref<Node>& parent);

/// "Box", about its middle, with "Mesh" and the places for both hands.
Ref<Node> BuildBox(const Ref<Node>& parent);

/// One for each store, in the order of their ids.
std::vector<MaterialPtr> BoxMaterials();

/// The inactive templates of the cars. They stand on y = 0 and face -z, and their first child takes the paint.
std::vector<Ref<Node>> BuildCars(const Ref<Node>& parent);

/// Each is named after the car it is for: "Bubble_0", "Bubble_1" and so on.
std::vector<TexturePtr> CarPaints();

}  // namespace sorvane
