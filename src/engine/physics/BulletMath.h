/*
 * Converts vectors to and from Bullet's type, whose fourth component is set to zero.
 */
#pragma once

#include <LinearMath/btVector3.h>

#include "engine/base/Math.h"

namespace sorvane {

inline btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

}  // namespace sorvane
