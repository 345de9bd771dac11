#pragma once

#include "content/shapes/Shapes.h"

/// What the truck and the cars have in common.
namespace sorvane::Coachwork {

inline constexpr Color chrome = Color::Hex(0xF6F3F7);
inline constexpr Color windowBlue = Color::Hex(0x8FC3E4);

/// A side view, whose x runs along z, made as wide as the vehicle.
Shape Hull(const Outline& side, float width, float bevel);

/// A pair of wheels that stand on y = 0.
Shape Axle(float z, float radius, float width);

/// A bumper and two lamps on the end of the vehicle that lies at `z`.
Shape End(float z, float width, float lampY, const Color& lamps);

}  // namespace sorvane::Coachwork
