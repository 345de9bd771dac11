#pragma once

#include "content/shapes/Shape.h"
#include "engine/scene/Node.h"

/// What stands on and around the lot that is not the shop itself.
namespace sorvane::Grounds {

/// The little park that stands where a room is still to be built. Each `variety` is laid out differently.
Shape Plot(const Rect& area, int variety);

/// "UnlockRoom_1" and "UnlockRoom_2": a padlock that floats over the plot, and a signboard by its pavement.
void AddUnlockSigns(const Ref<Node>& room, const Rect& area);

/// Stands on posts, since some of the rooms under it may not be built yet.
Shape Roof(const Rect& area, float eavesHeight);

}  // namespace sorvane::Grounds
