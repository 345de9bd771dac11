/*
 * Builds hair as skinned sheets and strips around an ellipsoid that takes the place of the skull.
 * Loose and Lock describe hair by angle, drop and lift, and SpotAt turns such a point into a
 * position, bone weights and a lean. Loose lays out the locks of one side, pairs them and puts
 * Underlayer beneath. Combed and Hank place their own points, on the skull and around a path.
 * Nothing is kept between calls; the functions share only the constants below.
 */
#include "content/people/Locks.h"

#include <array>

#include "content/people/Profile.h"

namespace sorvane::Locks {
namespace {

constexpr Vec3 skullMiddle{0, 17.1F, -0.08F};
constexpr Vec3 skullRadii{1.5F, 1.6F, 1.52F};
constexpr float dropPerUnit = 36;

/// The drop of the hairline, every 30 degrees from the forehead to the nape.
constexpr std::array<float, 7> hairline = {55, 59, 79, 104, 136, 148, 150};

// Angle 0 looks along +z and drop 0 straight up; angle 90 with drop 90 gives +x.
Vec3 Direction(float angle, float drop) { return {Sine(drop) * Sine(angle), Cosine(drop), Sine(drop) * Cosine(angle)}; }

// The remainder folds the angle into -180 to 180 and its size picks the place in the table, so
// both sides match: 270 becomes -90, then place 3, a drop of 104.
float HairlineAt(float angle) { return ProfileAt(hairline, std::abs(std::remainder(angle, 360.0F)) / 30); }

Color Shade(float light) { return {light, light * 0.98F, light, 1}; }

Spot SpotAt(const HairPoint& point) {
  // Past a drop of 90 the direction stays level and the rest becomes a straight fall: 162 hangs 72
  // / 36 = 2 units below the skull's middle, at a height of 15.1.
  const Vec3 outward = Direction(point.x, std::min(point.y, 90.0F));
  const float fallen = std::max(point.y - 90, 0.0F) / dropPerUnit;
  const Vec3 position = skullMiddle + outward * (skullRadii + point.z) - worldUp * fallen;
  // Long hair lies on her back when she turns her head.
  return {.position = position,
          .weights = Shared(Follow(Bone::Head), Bone::Chest, 0.85F * SmoothStep(15.8F, 13.8F, position.y)),
          .lean = outward * 0.8F};
}

/// Fills the gaps between loose locks, and is what is seen of them from inside.
SkinnedShape Underlayer(Detail detail, const std::vector<Vec2>& fall) {
  SkinnedShape layer;
  layer.AddSheet({Steps{10, 10, 48}.At(detail), Steps{4, 4, 20}.At(detail), true, true}, [&](float u, float v) {
    const float angle = AngleAround(u);
    // Up to 50 degrees from the front the sheet ends at the hairline; from 74 on it hangs along
    // `fall`, and blends in between.
    const float hanging = SmoothStep(50, 74, std::abs(angle));
    // Stops at nine tenths of the fall, so that the sheet ends above the tips of the locks.
    const Vec2 level = ProfileAlong(fall, v * 0.9F);
    // The top row is held at drop 0, so that it closes at the crown even if `fall` starts lower.
    const float drop = Lerp(v * HairlineAt(angle), v > 0 ? level.x : 0, hanging);
    Spot spot =
        SpotAt({angle, drop,
                Lerp(0.06F, std::min(level.y, 0.3F) - 0.2F - 0.15F * v * v, hanging * SmoothStep(60, 110, drop))});
    spot.color = Shade(Lerp(0.92F, 0.7F, hanging * v));
    spot.uv = {u * 12, v};
    return spot;
  });
  return layer;
}

}  // namespace

// The path needs at least one point, as its ends are read at once. Rows are chosen by the straight
// distance between the ends, not by the length along the curve.
SkinnedShape Lock(Detail detail, const std::vector<HairPoint>& path, float halfWidth) {
  const float span = distance(SpotAt(path.front()).position, SpotAt(path.back()).position);
  const int rows = (span > 4 ? 6 : (span > 2.6F ? 5 : 3)) * Steps{1, 1, 6}.At(detail);
  // The shade, 0.92 to 1, depends only on the angle of the tip: neighbours differ, yet a rebuild
  // gives the same hair.
  const float tone = 0.96F + 0.04F * std::sin(path.back().x * 0.9F);
  SkinnedShape lock;
  lock.AddStrip({Steps{2, 2, 8}.At(detail), detail == Detail::Close ? rows * 3 / 2 : rows}, [&](float way) {
    // The sixth power keeps the lock full until near its tip: the width is 37% at the root, 98%
    // halfway and 7% at the end.
    const float fullness = Lerp(0.3F, 1.0F, SmoothStep(-0.1F, 0.4F, way)) * (1 - 0.93F * std::pow(way, 6.0F));
    const float width = halfWidth * fullness;
    const HairPoint point = ProfileAlong(path, way);
    // On the crown its edges come down to the scalp, so that no light shows under it.
    const float toScalp = (point.z + 0.02F) * SmoothStep(85, 55, point.y);
    StripSection section{SpotAt(point), width, std::max(width * (0.2F + 0.3F * width), toScalp)};
    section.middle.color = Shade(tone);
    return section;
  });
  return lock;
}

SkinnedShape Loose(Detail detail, const std::vector<Vec2>& fall, float longerBehind, float wave) {
  const int locksOfSide = Steps{4, 4, 7}.At(detail);
  constexpr float besideFace = 76;
  // The half leaves the last lock half a spacing short of 180, a full spacing from its mirror
  // image. Four locks stand 29.7 apart, at 76, 105.7, 135.4 and 165.1.
  const float spacing = (180 - besideFace) / (static_cast<float>(locksOfSide) - 0.5F);

  SkinnedShape side;
  for (int index = 0; index < locksOfSide; ++index) {
    const float angle = besideFace + spacing * static_cast<float>(index);
    const float behind = SmoothStep(95, 135, angle);
    std::vector<HairPoint> path;
    for (const Vec2& level : fall) {
      const float low = InverseLerp(100, fall.back().x, level.x);
      // The sign changes from one point of the path to the next, which makes the wave; `low` lets
      // it grow toward the tips.
      const float swing = wave * low * (path.size() % 2 == 0 ? 1.0F : -1.0F);
      // Every other lock ends 3 degrees of drop lower and the ones between 3 higher, so that the
      // tips form no straight edge.
      const float uneven = (index % 2 == 0 ? 3.0F : -3.0F) * low;
      const float drawnIn = longerBehind * behind * low * 0.004F;
      path.emplace_back(angle + swing, level.x + longerBehind * behind * low + uneven, level.y - drawnIn);
    }
    // Fewer locks stand farther apart and are made broader to cover the same arc.
    side += Lock(detail, path, 0.2F + spacing * 0.016F);
  }
  SkinnedShape hair = side.Paired();
  // Added after the pairing, because this sheet already goes all the way round.
  hair += Underlayer(detail, fall);
  return hair;
}

// The lift of 0.12 lies within the 0.10 to 0.17 that Combed gives its hair, so what is tied on
// here touches it. The direction may have any length but zero.
Vec3 OnScalp(const Vec3& direction) { return skullMiddle + Normalized(direction) * (skullRadii + 0.12F); }

SkinnedShape Combed(Detail detail, const Vec3& toward) {
  constexpr float ridges = 14;
  SkinnedShape scalp;
  scalp.AddSheet({Steps{12, 12, 112}.At(detail), Steps{5, 5, 24}.At(detail), true}, [&](float u, float v) {
    const float angle = AngleAround(u);
    const Vec3 edge = Direction(angle, HairlineAt(angle));
    // Hair from the forehead goes over the crown, wherever it is tied.
    const Vec3 over = Normalized(edge + Normalized(toward) + worldUp * (0.5F + 0.5F * Cosine(angle)));
    // A strand runs from the hairline over the middle direction to the tie. Blending directions
    // cuts inside the sphere, so the result is brought back to length 1.
    const Vec3 direction = Normalized(ProfileAlong(std::array{edge, over, Normalized(toward)}, v));
    const float ridge = detail == Detail::Designer ? std::abs(Sine(180 * ridges * u)) : 0.7F;
    // The edge starts 0.06 inside the skull, which hides the rim of the sheet, and is at full
    // height after 16% of the way.
    const float lift = -0.06F + (0.16F + 0.07F * ridge) * SmoothStep(0, 0.16F, v);
    return Spot{.position = skullMiddle + direction * (skullRadii + lift),
                .weights = Follow(Bone::Head),
                .color = Shade(0.88F + 0.12F * ridge),
                .uv = {u * ridges, v},
                .lean = direction};
  });
  return scalp;
}

SkinnedShape Hank(Detail detail, const Polyline& path, const std::vector<float>& radii, float twistDegrees,
                  float swing) {
  constexpr float strands = 6;
  // Rows are counted per stretch between two radii, so there must be at least two radii: five give
  // four rows in the shop.
  const int rows = static_cast<int>(radii.size() - 1) * (detail == Detail::Shop ? 1 : Steps{2, 2, 6}.At(detail));
  SkinnedShape hank;
  hank.AddSheet({Steps{6, 6, 48}.At(detail), rows, true}, [&](float u, float v) {
    const Vec3 along = Normalized(ProfileAlong(path, v + 0.02F) - ProfileAlong(path, v - 0.02F));
    // Two directions square to the path span each ring. A path that runs along worldRight would
    // leave the first without a length.
    const Vec3 first = Normalized(cross(worldRight, along));
    const float angle = 360 * u + (detail == Detail::Shop ? 0 : twistDegrees * v);
    const float ridge = detail == Detail::Shop ? 0.8F : std::abs(Sine(180 * strands * u));
    const Vec3 outward = first * Cosine(angle) + cross(along, first) * Sine(angle);
    return Spot{.position = ProfileAlong(path, v) + outward * (ProfileAlong(radii, v) * (0.86F + 0.16F * ridge)),
                .weights = Shared(Follow(Bone::Head), Bone::Ponytail, swing * SmoothStep(0, 0.7F, v)),
                .color = Shade(0.82F + 0.18F * ridge),
                .uv = {u * strands, v}};
  });
  return hank;
}

}  // namespace sorvane::Locks
