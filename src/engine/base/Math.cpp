/*
 * Supplies the arithmetic for turning, blending and placing things: scalar steps and rounding,
 * directions, quaternions, Euler angles and matrices. `Normalized` gives a zero vector for a
 * direction too short to use, and the rotation functions test for that or rely on it instead of
 * dividing by nearly nothing. Angles go in and come out in degrees.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace sorvane {
namespace {

constexpr float shortestDirection = 1e-6F;

/// Rounding in a quaternion leaves about this much where a quarter turn has 0 or 1.
constexpr float quarterTurnNoise = 1e-6F;
constexpr double wholeDegreeNoise = 1e-3;

float WithoutNoise(float entry) {
  const float size = std::abs(entry);
  // A quarter turn then gives exact axes: 0.00000005 becomes 0 and -0.9999999 becomes -1.
  if (size < quarterTurnNoise) return 0;
  return size > 1 - quarterTurnNoise ? std::copysign(1.0F, entry) : entry;
}

float ReadableDegrees(double radians) {
  const double degrees = radians * 180 / std::numbers::pi;
  const double whole = std::round(degrees);
  // 89.9996 is given as 90, and -90 as 270.
  return WrapDegrees(static_cast<float>(std::abs(degrees - whole) < wholeDegreeNoise ? whole : degrees));
}

Vec3 AnyPerpendicular(const Vec3& direction) {
  // `direction` has length one. Within about 26 degrees of vertical, the cross product with
  // `worldUp` would get short, so `worldForward` is used.
  return Normalized(cross(std::abs(direction.y) < 0.9F ? worldUp : worldForward, direction));
}

}  // namespace

Quat Lerp(const Quat& from, const Quat& to, float fraction) {
  const float way = Clamp01(fraction);
  // A quaternion and its negative are the same rotation; flipping the sign when the dot product is
  // negative takes the shorter way round.
  return glm::normalize(from * (1 - way) + to * (dot(from, to) < 0 ? -way : way));
}

// Also works downwards: 2.5 on the way from 10 to 0 gives 0.75.
float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float SmoothStep(float from, float to, float value) {
  const float way = InverseLerp(from, to, value);
  return way * way * (3 - 2 * way);
}

float MoveTowards(float from, float to, float maxStep) {
  // Lands exactly on `to` rather than stepping past it. `maxStep` must not be negative.
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

int RoundToInt(double value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
  // Clamping comes before the cast, which is undefined for values out of range.
  return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

float WrapDegrees(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  // A tiny negative angle can round up to 360 exactly, which becomes 0 here, as does NaN.
  return wrapped > 0 && wrapped < 360 ? wrapped : 0;
}

Vec3 Normalized(const Vec3& vector) {
  const float size = length(vector);
  return size > shortestDirection ? vector / size : Vec3{};
}

Vec2 Normalized(const Vec2& vector) { return Normalized(Vec3{vector, 0}); }

float AngleBetween(const Vec3& a, const Vec3& b) {
  const float across = length(cross(a, b));
  const float along = dot(a, b);
  // Unlike an arc cosine, this stays precise near 0 and 180 degrees and needs no unit vectors.
  return across == 0 && along == 0 ? 0 : static_cast<float>(std::atan2(double{across}, along) * 180 / std::numbers::pi);
}

float AngleBetween(const Quat& a, const Quat& b) {
  const Quat turn = glm::conjugate(a) * b;
  // The absolute value picks the shorter turn, so the result is 0 to 180: a turn of 270 degrees
  // counts as 90.
  return Degrees(2 * std::atan2(length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

Quat AngleAxis(float degrees, const Vec3& axis) {
  const Vec3 unit = Normalized(axis);
  if (unit == Vec3{}) return noRotation;
  // Quaternions hold half the angle, hence 360 and not 180.
  const double half = degrees * std::numbers::pi / 360;
  return {static_cast<float>(std::cos(half)), unit * static_cast<float>(std::sin(half))};
}

Quat FromEuler(const Vec3& degrees) {
  // Roll is applied first, then pitch, then yaw. `ToEuler` takes the angles apart by the same
  // order, so the two must change together.
  return AngleAxis(degrees.y, worldUp) * AngleAxis(degrees.x, worldRight) * AngleAxis(degrees.z, worldForward);
}

Vec3 ToEuler(const Quat& rotation) {
  const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  const double level = std::hypot(axes[2].x, axes[2].z);
  // `level` is never negative, so pitch stays within a quarter turn of level: (100, 0, 0) comes
  // back as (80, 180, 180).
  const float pitch = ReadableDegrees(std::atan2(-axes[2].y, level));

  // Looking straight up or down, yaw and roll are one turn; it is given as yaw.
  if (level < 1e-5) return {pitch, ReadableDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
  return {pitch, ReadableDegrees(std::atan2(axes[2].x, axes[2].z)), ReadableDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3{}) return noRotation;
  Vec3 x = Normalized(cross(up, z));
  // `up` was zero or ran along `forward`, so it cannot tell which way is sideways.
  if (x == Vec3{}) x = std::abs(z.y) > 0.9F ? worldRight : AnyPerpendicular(z);
  return glm::normalize(glm::quat_cast(glm::mat3{x, cross(z, x), z}));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
  const Vec3 start = Normalized(from);
  const Vec3 end = Normalized(to);
  // For opposite directions the quaternion below would shrink to zero and could not be normalized.
  if (dot(start, end) < -0.999999F) return AngleAxis(180, AnyPerpendicular(start));
  // Normalizing halves the angle: at 90 degrees, 1 and 1 become 0.707 and 0.707, the cosine and
  // sine of 45.
  return glm::normalize(Quat{1 + dot(start, end), cross(start, end)});
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  Mat4 matrix;
  for (int axis = 0; axis < 3; ++axis) {
    const Vec3& a = axes[axis];
    // Noise is removed before scaling, while the entries can still be compared with 0 and 1.
    matrix[axis] = Vec4{WithoutNoise(a.x), WithoutNoise(a.y), WithoutNoise(a.z), 0} * scale[axis];
  }
  matrix[3] = {position, 1};
  return matrix;
}

}  // namespace sorvane
