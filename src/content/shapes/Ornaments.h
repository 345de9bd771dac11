#pragma once

#include "content/shapes/Shapes.h"

/// Small parts that turn up on furniture and in the street alike. Their fronts face -z.
namespace sorvane::Ornaments {

/// Cloth whose stripes take two finishes in turn.
struct Stripes {
  Shape even;
  Shape odd;

  Shape Painted(const Color& evenColor, const Color& oddColor) const;
};

/// Hangs from the x axis, reaching out and down by the size's z and y, with a scalloped hem.
Stripes Awning(const Vec3& size, int stripes);

/// A round scalloped roof whose rim is at y = 0.
Stripes Parasol(float radius, float height, int stripes);

/// A curtain standing on y = 0 and seen from both sides. `gather` (0 to 1) ties it back toward its left edge.
Shape Drape(const Vec2& size, int folds, float gather = 0);

/// A sphere of few triangles, for knobs and berries.
Shape Bead(float radius, const Vec3& at = {});

/// Narrows to its foot at y = 0.
Shape Leg(const Vec3& top, float radius);

/// A flat band around the inside of a closed upright outline, `depth` thick about z = 0.
Shape Frame(const Outline& outline, float width, float depth);

/// The same along an outline that is open at the bottom, such as an arch.
Shape Portal(const Outline& outline, float width, float depth);

Shape Bow(float width);
Shape Heart(float width, float depth);

/// The outline of a little dress, centred on the origin.
Outline Frock(float height);

/// A five-petalled flower that looks up.
Shape Blossom(float radius, const Color& petals);

/// A pointed leaf that leaves the origin along +z, rising by `rise` and then drooping to `tipY`.
Shape Leaf(float reach, float width, float rise, float tipY);

}  // namespace sorvane::Ornaments
