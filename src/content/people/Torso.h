#pragma once

#include <functional>

#include "content/people/Detail.h"
#include "content/people/SkinnedShape.h"

/// The body from the waist up, which bodices and belts are cut on. A place on it is an angle (see `AngleAround`) and a
/// level.
namespace sorvane::Torso {

inline constexpr float waist = 0;
inline constexpr float underBust = 1;
inline constexpr float bust = 2;
inline constexpr float armpit = 3;
inline constexpr float shoulder = 5;
inline constexpr float neck = 6;
inline constexpr float top = 8;

inline constexpr Steps columns{8, 20, 120};
inline constexpr Steps rows{5, 8, 48};

/// The point `lift` above the skin, whose `lean` is the skin's normal.
Spot At(float angle, float level, float lift = 0);

/// The angle in front at which the body at that level is `x` from its middle; 90 where it is narrower.
float AngleAtWidth(float x, float level);

BoneWeights WeightsAt(const Vec3& position);

/// The bare skin above a level for each angle.
SkinnedShape Skin(Detail detail, const std::function<float(float angle)>& fromLevel);

/// Evens out the normals where arm and torso run into each other, so that no crease shows.
void SoftenShoulders(SkinnedShape& shape);

}  // namespace sorvane::Torso
