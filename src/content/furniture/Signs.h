#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace sorvane {

class RackManager;

/// What floats over or lies under an element to tell the player about it. Places are in the element's space.
namespace Signs {

/// "IsCorrectPosition": an image under each of the cells, green until the editor turns it red.
void AddPlacementMarker(const Ref<Node>& element, const std::vector<Vec3>& cells);

/// "ProgBar", hidden until a build starts.
void AddProgressBar(const Ref<Node>& element, const Vec3& at);

/// "PanelHolder" with the stock, the button "SellClothes", and the "Arrow" that asks for this rack to be chosen.
void AddRackSigns(const Ref<RackManager>& rack, const Vec3& top);

/// "Money": the takings that wait in a cash register.
void AddMoneySign(const Ref<Node>& element, const Vec3& at);

}  // namespace Signs
}  // namespace sorvane
