#pragma once

#include <optional>

#include "engine/physics/Physics.h"

/// What the storage and the shop girl both ask of the pointer.
namespace sorvane::ShopTaps {

/// A press that drifts this far is no tap.
inline constexpr float tapPixels = 20;

/// False while the interface has the pointer, or the camera is flying in, in the top view or being moved.
bool Allowed();

Vec2 Pointer();

/// The first button was released in this frame, close to where it was pressed.
bool Tapped(const Vec2& pressPosition);

/// What lies under the pointer.
std::optional<RayHit> Hit(LayerMask layers);

/// All of it, the nearest first.
std::vector<RayHit> AllHits(LayerMask layers);

/// The nearest, unless the floor hides it.
std::optional<RayHit> HitAboveFloor(LayerMask layers);

}  // namespace sorvane::ShopTaps
