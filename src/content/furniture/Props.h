#pragma once

#include "content/shapes/Ornaments.h"

/// The small things that stand on counters and shelves, in their own colours and on the origin.
namespace sorvane::Props {

Shape GiftBox(const Vec3& size, const Color& paper, const Color& ribbon);
Shape HatBox(float radius, float height, const Color& paper, const Color& lid);
Shape FoldedClothes(int count, int firstColor);
Shape PaperBag(const Color& paper);
Shape Shoes(const Color& leather);
Shape Bottle(float height, const Color& glass);
/// A ball of flowers about the origin.
Shape Bouquet(float radius, const Color& first, const Color& second, int count);

/// Mirror glass that fills an upright outline, seen from -z.
Shape LookingGlass(const Outline& outline);

}  // namespace sorvane::Props
