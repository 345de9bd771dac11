#pragma once

#include "content/shapes/Shape.h"

/// Plants for the garden and the street, painted in their vertices and standing on the origin. A seed gives each its
/// own irregular form.
namespace sorvane::Greenery {

inline constexpr Color lawn = Color::Hex(0xA5D48A);
inline constexpr Color leaf = Color::Hex(0x7CC47F);
inline constexpr Color lime = Color::Hex(0xA9D672);
inline constexpr Color cherry = Color::Hex(0xFBB9CF);

/// A ball of leaves about the origin, lighter on top.
Shape Foliage(const Vec3& radii, const Color& color, int sides = 8, int rings = 5);

Shape Tree(float height, const Color& crown, int seed);
/// A cheaper one, for where only its outline shows.
Shape DistantTree(float height, const Color& crown);
Shape Cypress(float height);
Shape Bush(float radius, const Color& blooms, int seed);
Shape Hedge(float length);
/// A mound of leaves and flowers of that extent along x and z.
Shape Flowers(const Vec2& size, int count, int seed);
/// A strip of lawn along x, with flowers between two bushes.
Shape Verge(float length);
/// Flowers in a stone edging.
Shape FlowerBed(const Vec2& size, int seed);

}  // namespace sorvane::Greenery
