#pragma once

#include <optional>

#include "engine/physics/Physics.h"
#include "world/Records.h"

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

/// Who asks what a tap is for. Playing, the shop girl walks to furniture and storage answers boxes and registers;
/// editing, the furniture is taken up to be moved.
enum class Asking { toPlay, toEdit };

/// What a tap on the shop is meant for, which alone answers it: the nearest thing under the pointer that can answer,
/// where a sign drawn over the shop, such as a register's coins, is nearer than anything it is drawn over.
/// What stands on another storey lets the tap through to what lies behind, and so, in play, do furniture that is
/// still being built and rugs, to which nobody walks. Of the parts of one piece of furniture (a register's till and its
/// coins, a shelf's boxes), and of things that lie flush with each other (the floor and the locked ground around it),
/// the first of these layers answers: unlock signs, locked ground, boxes, registers, people, the shop girl's button,
/// furniture, holders, wall pieces, the floor. Things on the layers `seeThrough` are passed through as well.
std::optional<RayHit> TappedThing(LayerMask seeThrough = 0, Asking asking = Asking::toPlay);

/// The piece of furniture of the current storey that a hit is part of: the piece itself, a register's till or coins,
/// a shelf's box. None for anything else, or for a piece of another storey.
ElementPtr FurnitureOf(const RayHit& hit);

}  // namespace sorvane::ShopTaps
