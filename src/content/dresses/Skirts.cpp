/*
 * Sews skirts, and the seat of the driver's trousers, from tiers of cloth that hang around the
 * body. Patterns() lists the skirts, and Skirts() wraps each in a closure that calls Sew() at the
 * wanted detail. Sew() lays out the sheets of every tier, and TierSpot() works out each of their
 * points: position, bone weights, shade, print and place on the relief maps. The lace edging
 * starts from the same points, so it follows the folds of its hem.
 */
#include "content/dresses/Garment.h"
#include "content/people/Limbs.h"
#include "content/people/Profile.h"

namespace sorvane {
namespace {

/// A skirt is cut in this many panels, so that its print keeps its size from the waist to the hem.
constexpr int gores = 4;

/// One ring of cloth.
struct Tier {
  std::vector<Vec2> fall;  ///< Height and half the width, from the top down.
  // Must be a multiple of 4, since it is divided in whole numbers both by the gores and for the
  // folds: 40 gives 10 columns to a gore and 10 folds.
  int columns = 32;        ///< In the shop; four to a fold.
  float foldDepth = 0;     ///< At the hem.
  float shadeAtTop = 0.1F;
  Color color = Colors::white;
  bool edged = false;                     ///< With a band of lace along its hem.
  float (*reach)(float angle) = nullptr;  ///< How much of the fall there is at an angle; all of it when null.
};

struct Skirt {
  std::string name;
  std::vector<Tier> tiers;
  // At 1 the free-swinging Skirt bone gets no weight; at 0.6 or less it gets its full share.
  float cling = 1;  ///< How much of a leg's swing the cloth must follow to stay clear of it.
  Relief relief;
};

BoneWeights SkirtWeights(float angle, float height, float cling) {
  constexpr float hemHeight = 2.2F;
  const float forward = Cosine(angle);
  // Legs push cloth forward and back, so the sides, where the cosine is 0, take no part. The push
  // is complete within 60 degrees of the front or back, and grows from height 10.3 down to the
  // knee.
  const float pushed = cling * SmoothStep(0, 0.5F, std::abs(forward)) * InverseLerp(10.3F, Rig::knee.y, height);
  const float byFoot = pushed * InverseLerp(Rig::knee.y, hemHeight, height);
  // The later sharing with the hem bone scales the knee's part by 1 - byFoot, which this division
  // makes up for. With pushed 0.8 and byFoot 0.4 it gives 0.67, which ends as 0.4, so knee and hem
  // together hold 0.8. The test avoids dividing by 0 at the hem.
  const float byKnee = byFoot < 1 ? (pushed - byFoot) / (1 - byFoot) : 0;

  BoneWeights weights =
      Shared(Follow(Bone::Hips), Bone::Skirt, Clamp01(2.5F * (1 - cling)) * SmoothStep(11, 8, height));
  weights = Shared(weights, forward > 0 ? Bone::KneeFront : Bone::KneeBack, byKnee);
  return Shared(weights, forward > 0 ? Bone::HemFront : Bone::HemBack, byFoot);
}

/// Round on the ridges (1) and sharper in the valleys (-1).
float Fold(float angle, float count) {
  const float wave = Cosine(count * angle + 24 * Sine(3 * angle));
  // The added term is 0 on ridges and in valleys and 0.3 halfway, which widens the ridges and
  // narrows the valleys.
  return wave + 0.3F * (1 - wave * wave);
}

float SlantLength(const std::vector<Vec2>& fall, float level) {
  float slant = 0;
  for (std::size_t row = 1; row < fall.size(); ++row) {
    // Level 1.5 counts the first stretch in full and half of the second; later ones clamp to 0.
    slant += distance(fall[row - 1], fall[row]) * Clamp01(level - static_cast<float>(row - 1));
  }
  return slant;
}

Spot TierSpot(const Skirt& skirt, const Tier& tier, Detail detail, float angle, float goreMiddle, float v) {
  // `reach` shortens the way down the profile, so v = 1 is the hem at every angle, however high it
  // lies there.
  const float way = v * (tier.reach ? tier.reach(angle) : 1);
  const Vec2 level = ProfileAlong(tier.fall, way);
  const float looseness = InverseLerp(tier.fall.front().x, tier.fall.back().x, level.x);
  const float folds = static_cast<float>(detail == Detail::Hanger ? 6 : tier.columns / 4);
  const float fold = tier.foldDepth * Fold(angle, folds) * looseness;
  const float radius = level.y + fold;
  // The body is flatter than it is wide, so a narrow ring is an oval and a wide one nearly round:
  // half a width of 2.6 gets a ratio of 0.84.
  const float depthRatio = Lerp(0.73F, 0.95F, SmoothStep(1.2F, 4, level.y));

  Spot spot{{radius * Sine(angle), level.x + 0.25F * fold * v, radius * depthRatio * Cosine(angle)}};
  spot.weights = SkirtWeights(angle, level.x, skirt.cling);
  const float shade = tier.shadeAtTop * SmoothStep(0.8F, 0, v) + 0.5F * std::max(-fold, 0.0F);
  spot.color = Shaded(tier.color, shade).WithAlpha(tier.color.a);
  // The arc is measured from the middle of the gore with the mean of the ring's two radii. This
  // keeps the print's size as the skirt widens, at the price of a jump between gores, which
  // therefore share no vertices.
  const float across = Radians(angle - goreMiddle) * level.y * (1 + depthRatio) / 2;
  spot.uv = Vec2{across, tier.fall.front().x - SlantLength(tier.fall, way * LastLevel(tier.fall))} / fabricRepeat;
  // Gores span -45 to 315 degrees, so u runs from 0.375 to 1.375. It is not wrapped at 1, or the
  // gore across the back would interpolate backwards over the map.
  const float u = angle / 360 + 0.5F;
  spot.chart = Relief::Chart(u, v);
  // Only fine cloth is really displaced, and hardly at a narrow waist.
  if (Fine(detail)) spot.relief = skirt.relief.height(u, v) * SmoothStep(0.9F, 3, level.y);
  return spot;
}

void AddEdging(SkinnedShape& shape, const Skirt& skirt, const Tier& tier, Detail detail) {
  const bool scalloped = Fine(detail);
  // The sine makes 64 scallops around, so 448 columns give each of them 7.
  shape.AddSheet({scalloped ? 448 : tier.columns, 1, true, true}, [&](float u, float v) {
    const float angle = AngleAround(u);
    Spot spot = TierSpot(skirt, tier, detail, angle, angle, 1);
    const float depth = scalloped ? 0.18F + 0.18F * std::abs(Sine(32 * angle)) : 0.32F;
    // The lace starts 0.02 above the hem to overlap the cloth, then runs down and outward.
    spot.position += (Normalized(Flattened(spot.position)) * 0.42F - worldUp) * (depth * v - 0.02F);
    spot.color = laceColor;
    return spot;
  });
}

SkinnedShape Sew(const Skirt& skirt, Detail detail) {
  SkinnedShape shape;
  for (const Tier& tier : skirt.tiers) {
    const int spans = static_cast<int>(tier.fall.size()) - 1;
    const Steps columns{3, tier.columns / gores, 56};
    // The shop gets one row for each stretch of the profile; a hanger makes do with half, but at
    // least one.
    const Steps rows{std::max(spans / 2, 1), spans, spans * 6};
    if (tier.edged && detail != Detail::Hanger) AddEdging(shape, skirt, tier, detail);
    for (int gore = 0; gore < gores; ++gore) {
      const float middle = 360.0F / gores * static_cast<float>(gore);
      shape.AddSheet({columns.At(detail), rows.At(detail), true, true}, [&](float u, float v) {
        return TierSpot(skirt, tier, detail, middle + (u - 0.5F) * 360 / gores, middle, v);
      });
    }
  }
  return shape;
}

float Hem(float v) { return 0.015F * Seam(v - 0.94F, 0.012F); }

Relief Gathered(float count, float depth, float fadesBy) {
  // With fadesBy above 1 the gathers reach the hem: 2.2 leaves 57 percent of them at v = 1.
  return {[=](float u, float v) { return depth * Gathers(u, v, count) * SmoothStep(fadesBy, 0, v) + Hem(v); }, {11, 5}};
}

Relief Pleated() {
  const auto height = [](float u, float v) {
    const float across = glm::fract(u * 28);
    // Each pleat rises over three quarters of its width and drops back in the last one, like a
    // blade lying on the next.
    const float blade = across < 0.75F ? across / 0.75F : (1 - across) * 4;
    return (blade - 0.6F) * Lerp(0.07F, 0.2F, v);
  };
  return {height, {14, 8}};
}

Relief Tailored() {
  // The grooves at u = 0.125, 0.375, 0.625 and 0.875 lie where the gores meet.
  return {[](float u, float v) { return 0.015F * Seam(std::remainder(u - 0.125F, 0.25F), 0.004F) + Hem(v); }, {10, 6}};
}

// Gives 0.6 in front, 0.8 at the sides and 1 behind.
float HighInFront(float angle) { return 0.8F - 0.2F * Cosine(angle); }
// Hangs lowest at the front, back and sides, and rises to 0.7 halfway between them.
float Swags(float angle) { return 0.7F + 0.3F * std::abs(Cosine(2 * angle)); }

std::vector<Skirt> Patterns() {
  constexpr Vec2 waist{11.4F, 0.97F};
  const std::vector<Vec2> sheath = {waist, {10.6F, 1.42F}, {9.5F, 1.72F}, {8.2F, 1.69F}, {6.8F, 1.52F}, {5.4F, 1.38F}};

  const Tier skater{{waist, {10.6F, 1.58F}, {9.6F, 2.12F}, {8.2F, 2.75F}, {6.7F, 3.3F}}, 40, 0.34F};
  const Tier pleats{{waist, {10.6F, 1.5F}, {9.4F, 1.92F}, {7, 2.45F}, {4, 3}}, 28, 0.06F};
  const Tier peplum{{{11.42F, 1}, {10.75F, 1.68F}, {9.7F, 2.3F}}, 32, 0.2F};
  // Each ruffle starts higher than the one above it ends, and closer to the body, so its top is
  // hidden. The stronger shade at the top darkens it there.
  const std::vector<Tier> ruffles = {{{waist, {10.6F, 1.68F}, {9.4F, 2.32F}}, 32, 0.15F},
                                     {{{9.9F, 1.85F}, {9, 2.32F}, {7.9F, 2.85F}}, 32, 0.2F, 0.42F},
                                     {{{8.4F, 2.32F}, {7.4F, 2.85F}, {6.3F, 3.35F}}, 32, 0.25F, 0.42F}};
  const Tier gown{{{9.6F, 2.25F}, {7, 3.6F}, {3.8F, 4.6F}, {0.5F, 5.1F}}, 32, 0.36F, 0.26F};
  const Tier overskirt{
      {waist, {10.55F, 1.95F}, {8.9F, 3.05F}, {5.9F, 4.3F}}, 32, 0.1F, 0.1F, Colors::white, true, Swags};
  const Tier flounce{{{5.9F, 1.32F}, {4.4F, 2}, {2.6F, 2.7F}, {0.9F, 3.45F}}, 40, 0.42F, 0.25F};
  const Tier train{{waist, {10.6F, 1.55F}, {9.1F, 2.2F}, {6.9F, 2.95F}, {4.5F, 3.55F}, {2.2F, 4}},
                   40,
                   0.45F,
                   0.1F,
                   Colors::white,
                   false,
                   HighInFront};
  const Tier swing{{waist, {10.7F, 1.75F}, {9.4F, 2.62F}, {7.5F, 3.45F}, {5.4F, 4}}, 40, 0.3F};
  const Tier petticoat{{{6.1F, 3.3F}, {4.85F, 3.9F}}, 40, 0.3F, 0.3F, laceColor};

  return {
      {"DressBottom01", {skater}, 0.6F, Gathered(26, 0.025F, 0.6F)},
      {"DressBottom02", {pleats}, 0.85F, Pleated()},
      {"DressBottom03", {{sheath, 16, 0, 0.45F}, peplum}, 1, Tailored()},
      {"DressBottom04", ruffles, 0.6F, Gathered(36, 0.055F, 2.2F)},
      {"DressBottom05", {overskirt, gown}, 0.4F, Gathered(34, 0.06F, 1.6F)},
      {"DressBottom06", {{sheath, 20}, flounce}, 1, Tailored()},
      {"DressBottom07", {train}, 0.65F, Gathered(24, 0.035F, 0.9F)},
      {"DressBottom08", {swing, petticoat}, 0.45F, Gathered(32, 0.05F, 0.9F)},
  };
}

}  // namespace

std::vector<Garment> Skirts() {
  std::vector<Garment> skirts;
  for (const Skirt& skirt : Patterns()) {
    // The closure copies the skirt, as the list from Patterns() dies with this loop. No skin is
    // given.
    skirts.push_back(
        {skirt.name, Garment::Kind::Bottom, skirt.relief, [skirt](Detail detail) { return Sew(skirt, detail); }});
  }
  return skirts;
}

SkinnedShape Trousers() {
  // The last half width of 0 closes the seat between the legs.
  const Tier seat{{{11.4F, 0.97F}, {10.6F, 1.36F}, {9.6F, 1.6F}, {8.9F, 1.35F}, {8.6F, 0}}, 12};
  SkinnedShape trousers = Sew({.tiers = {seat}, .cling = 0.3F}, Detail::Shop);
  // Flattens the seat from front to back, to 0.78 at height 9.6. It must run before the legs are
  // added, or it would flatten them too.
  for (Vec3& position : trousers.mesh.positions) position.z *= Lerp(0.78F, 1.0F, InverseLerp(9.6F, 11.2F, position.y));
  trousers += Limbs::Leg(Detail::Shop, Rig::hips.y, 0.09F).Paired();
  return trousers;
}

}  // namespace sorvane
