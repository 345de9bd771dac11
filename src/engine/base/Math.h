#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

/// Space is left-handed: x right, y up, z forward. Angles are degrees unless a name says otherwise.
namespace sorvane {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

using glm::cross;
using glm::distance;
using glm::dot;
using glm::length;

inline constexpr float pi = 3.14159265358979F;
inline constexpr Vec3 worldRight{1, 0, 0};
inline constexpr Vec3 worldUp{0, 1, 0};
inline constexpr Vec3 worldForward{0, 0, 1};
inline constexpr Quat noRotation{1, 0, 0, 0};

/// Points closer than this are the same point.
inline constexpr float pointTolerance = 0.00001F;

constexpr float Radians(float degrees) { return degrees * (pi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / pi); }
constexpr float Clamp01(float value) { return value < 0 ? 0 : (value > 1 ? 1 : value); }

/// Interpolates numbers, vectors or colours; the fraction is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float fraction) {
  return from + (to - from) * Clamp01(fraction);
}

/// Normalised interpolation the short way round; the fraction is clamped to 0..1.
Quat Lerp(const Quat& from, const Quat& to, float fraction);

/// How far `value` lies from `from` to `to`, clamped to 0..1.
float InverseLerp(float from, float to, float value);

/// Rises smoothly from 0 at `from` to 1 at `to`.
float SmoothStep(float from, float to, float value);

float MoveTowards(float from, float to, float maxStep);

/// The nearest whole number; a half goes to the even neighbour. Saturates at the ends of `int`.
int RoundToInt(double value);

/// An angle brought into [0, 360).
float WrapDegrees(float degrees);

inline bool SamePoint(const Vec3& a, const Vec3& b) { return distance(a, b) < pointTolerance; }

/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(const Vec3& vector);
Vec2 Normalized(const Vec2& vector);

inline Vec3 Flattened(const Vec3& vector) { return {vector.x, 0, vector.z}; }

/// The unsigned angle, 0 to 180; 0 when either vector is zero.
float AngleBetween(const Vec3& a, const Vec3& b);
float AngleBetween(const Quat& a, const Quat& b);

/// Pitch (x), yaw (y) and roll (z), applied z, then x, then y. A yaw of 90 faces +x; a positive pitch looks down.
Quat FromEuler(const Vec3& degrees);

/// The inverse of `FromEuler`, each angle in [0, 360). Whole degrees come back whole.
Vec3 ToEuler(const Quat& rotation);

Quat AngleAxis(float degrees, const Vec3& axis);

/// Turns +z to `forward`, with +y as near to `up` as can be. No rotation for a zero vector.
Quat LookRotation(const Vec3& forward, const Vec3& up = worldUp);

/// The shortest turn that brings one direction onto another.
Quat FromToRotation(const Vec3& from, const Vec3& to);

/// Scales, then rotates, then moves. Quarter turns give exact matrices.
Mat4 Compose(const Vec3& position, const Quat& rotation = noRotation, const Vec3& scale = Vec3{1});

inline Vec3 TransformPoint(const Mat4& matrix, const Vec3& point) { return matrix * Vec4{point, 1}; }
inline Vec3 TransformVector(const Mat4& matrix, const Vec3& vector) { return matrix * Vec4{vector, 0}; }

}  // namespace sorvane
