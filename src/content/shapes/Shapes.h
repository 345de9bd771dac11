#pragma once

#include <functional>
#include <vector>

#include "content/shapes/Outlines.h"
#include "content/shapes/Shape.h"

/// The shapes that all models are made of. Each comes white, in material slot 0. Round things start at their back (-z),
/// so u = 0.5 is their front (+z) and a texture reads the right way from outside.
namespace sorvane::Shapes {

// Surfaces through points.

/// A skin over rows of equally many points. Seen from the front, points run to the right (u) and rows upward (v); so
/// closed rings run counter-clockwise seen from above, the lowest first. A row given twice makes a crease.
Shape Loft(const std::vector<Polyline>& rows, bool closed = true);

/// The same over a function of u and v, each from 0 to 1, in `columns` by `rows` quads.
Shape Surface(int columns, int rows, const std::function<Vec3(float u, float v)>& pointAt, bool closed = false);

/// Turns a profile of (radius, height) points, the lowest first, about the y axis. Sharper bends become creases.
Shape Lathe(const Outline& profile, int sides = 12, float creaseDegrees = 50);

struct SweepStyle {
  bool loop = false;  ///< The path returns to its start.
  bool caps = true;
  Vec3 up = worldUp;                  ///< Where the section's y points at the start, as nearly as can be.
  std::function<float(float)> swell;  ///< The section's scale along the way, from 0 to 1.
};

/// Draws a closed section along a path, without twisting it.
Shape Sweep(const Outline& section, const Polyline& path, const SweepStyle& style = {});
Shape Tube(const Polyline& path, float radius, int sides = 6, const SweepStyle& style = {});
Shape Rod(const Vec3& from, const Vec3& to, float radius, int sides = 6);

// Outlines made solid.

/// The flat inside of an outline, which may be concave: upright and seen from -z, or level and seen from above.
Shape Fill(const Outline& outline);
Shape Patch(const Outline& outline, float y = 0);

/// An upright outline, `depth` thick about z = 0, with softened edges.
Shape Extrude(const Outline& outline, float depth, float bevel = 0);

/// A level outline raised from y = 0, with a softened top edge and no underside.
Shape Slab(const Outline& outline, float height, float bevel = 0);

/// The corners as seen from the front: bottom left, top left, top right, bottom right.
Shape Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d);

// Solids about the origin.

Shape Box(const Vec3& size);
/// One step gives a smooth-shaded chamfer of 44 triangles; two give 108.
Shape RoundedBox(const Vec3& size, float radius, int steps = 1);
Shape Ellipsoid(const Vec3& radii, int sides = 10, int rings = 6);
inline Shape Sphere(float radius, int sides = 10, int rings = 6) { return Ellipsoid(Vec3{radius}, sides, rings); }
/// Lying flat.
Shape Torus(float radius, float thickness, int sides = 12, int sectionSides = 6);

// Solids that stand somewhere.

/// The box between two corners; rounded when given a radius.
Shape Block(const Vec3& min, const Vec3& max, float radius = 0, int steps = 1);
/// Standing on y = 0.
Shape Cylinder(float radius, float height, int sides = 12, float bevel = 0);
Shape Cone(float bottomRadius, float topRadius, float height, int sides = 12);

}  // namespace sorvane::Shapes
