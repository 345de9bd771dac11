#pragma once

#include "content/people/Detail.h"
#include "content/people/SkinnedShape.h"

/// Her right arm and leg; the left ones are these mirrored.
namespace sorvane::Limbs {

/// A point `radius` from the arm's axis and `along` it from the shoulder joint. At the angle 90 it faces outward.
Spot AroundArm(float angle, float along, float radius);

/// The bare arm and its hand, from where a sleeve that ends `sleeveLength` along it has let them out.
SkinnedShape Arm(Detail detail, float sleeveLength = -1);

/// The leg from a height down to the ankle, `ease` thicker than it is.
SkinnedShape Leg(Detail detail, float fromHeight, float ease = 0);

/// Both legs, from under the shortest skirt, in heeled shoes: skin in slot 0, gilt trimmings (only close up) in slot 1,
/// leather in slot 2.
SkinnedShape LegsInShoes(Detail detail);

}  // namespace sorvane::Limbs
