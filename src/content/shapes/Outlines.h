#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace sorvane {

/// Points in a plane. A closed outline runs counter-clockwise and does not repeat its first point.
using Outline = std::vector<Vec2>;

/// Points in space.
using Polyline = std::vector<Vec3>;

/// Lines for the shape kit to turn, sweep and extrude. All are centred on the origin.
namespace Outlines {

/// Starts at the bottom.
Outline Ellipse(const Vec2& radii, int points);
inline Outline Circle(float radius, int points) { return Ellipse(Vec2{radius}, points); }

/// Both ends included; angles run counter-clockwise from +x.
Outline Arc(const Vec2& centre, const Vec2& radii, float fromDegrees, float toDegrees, int steps);

Outline RoundedRectangle(const Vec2& size, float radius, int cornerSteps = 2);

/// A doorway standing on y = 0, whose top is half an ellipse `rise` high.
Outline Arch(const Vec2& size, float rise, int steps = 8);

Outline Star(float outerRadius, float innerRadius, int tips);
Outline Heart(float width, int points = 16);

/// A circle with a wavy edge: a flower, a doily.
Outline Scalloped(float radius, float depth, int lobes, int pointsPerLobe = 4);

/// Moves a closed outline's edges inward, or outward for a negative distance.
Outline Inset(const Outline& outline, float distance);

/// A smooth line through all the points, in `steps` pieces from each to the next.
Outline Spline(const Outline& through, int steps);
Polyline Spline(const Polyline& through, int steps);

/// The outline standing at depth `z`, or lying at height `y` with its own y along z.
Polyline Upright(const Outline& outline, float z = 0);
Polyline Level(const Outline& outline, float y = 0);

}  // namespace Outlines
}  // namespace sorvane
