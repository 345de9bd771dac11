/*
 * Builds a dress's bodice in layers over the torso. The constructor lays the cloth and cuts it at
 * the neckline; the other methods add trimmings to the same shape and return the bodice, so calls
 * can be chained. All of them place points by angle and level on the torso and differ in how far
 * they lift them off it. At hanger detail most trimmings are skipped, while the hanging loops are
 * added only then.
 */
#include "content/dresses/Bodice.h"

#include "content/dresses/Garment.h"
#include "content/people/Profile.h"
#include "content/people/Torso.h"

namespace sorvane {
namespace {

constexpr float clothLift = 0.045F;
constexpr float trimLift = 0.1F;
constexpr Steps stripColumns{1, 1, 6};

/// A strip faces the way the torso does, but keeps some roundness of its own.
StripSection Trim(Spot spot, float halfWidth, const Color& color, Detail detail) {
  // Clearing the texture position puts the whole strip on one point of the fabric, so the pattern
  // doesn't run along it.
  spot.color = color;
  spot.uv = {};
  spot.lean = Normalized(spot.lean);
  return {spot, halfWidth, Fine(detail) ? 0.07F : 0.01F};
}

}  // namespace

float Neckline::LevelAt(float angle) const {
  // Angles beyond half a turn fold back to the other side: 270 becomes -90 and reads the left
  // profile at 0.5.
  const float signedAngle = std::remainder(angle, 360.0F);
  return ProfileAlong(signedAngle < 0 ? left : right, std::abs(signedAngle) / 180);
}

Spot TorsoCloth(float angle, float level, float lift) {
  // One radius is used at all levels, so the pattern's columns stay upright where the waist
  // narrows. Over the shoulder, height alone gains little, so up to 0.5 is added to keep the
  // pattern from bunching up.
  constexpr float meanRadius = 1.12F;
  Spot spot = Torso::At(angle, level, lift);
  const float overShoulder = 0.5F * SmoothStep(Torso::shoulder - 1, Torso::neck, level);
  spot.uv = Vec2{Radians(angle) * meanRadius, spot.position.y + overShoulder} / fabricRepeat;
  return spot;
}

// Turned about its own origin first and moved after; the other way round, the turn would swing it
// away from its spot.
Shape PinnedAt(Shape trimming, const Spot& spot) { return trimming.Turn(LookRotation(spot.lean)).Move(spot.position); }

Bodice::Bodice(Detail detail, const Neckline& neckline) : detail(detail), neckline(neckline) {
  shape.AddSheet({Torso::columns.At(detail), Torso::rows.At(detail), true}, [&](float u, float v) {
    const float angle = AngleAround(u);
    // Rows that would pass the neckline are pressed onto it, so the sheet keeps its grid and still
    // ends in a clean edge.
    const float level = std::min(v * Torso::top, neckline.LevelAt(angle));
    Spot spot = TorsoCloth(angle, level, clothLift);
    // The relief goes by the real level, not by v, so a lower neckline cuts it off instead of
    // squeezing it.
    spot.chart = Relief::Chart(u, level / Torso::top);
    spot.color = Shaded(Colors::white, 0.12F * SmoothStep(Torso::underBust, Torso::waist, level));
    return spot;
  });
}

Bodice& Bodice::Piping(const Color& color, float halfWidth) {
  if (detail == Detail::Hanger) return *this;
  shape.AddStrip({stripColumns.At(detail), Torso::columns.At(detail)}, [&](float way) {
    const float angle = AngleAround(way);
    return Trim(Torso::At(angle, neckline.LevelAt(angle), trimLift - 0.02F), halfWidth, color, detail);
  });
  return *this;
}

Bodice& Bodice::Flap(const std::function<float(float)>& depth, float flare, float ripples, const Color& color) {
  const bool fine = Fine(detail);
  const int columns = ripples > 0 ? Steps{10, 40, 240}.At(detail) : Torso::columns.At(detail);
  shape.AddSheet({columns, Steps{1, ripples > 0 ? 1 : 2, 8}.At(detail), true, true}, [&](float u, float v) {
    const float angle = AngleAround(u);
    const float ripple = ripples > 0 ? Cosine(ripples * angle) : 0;
    // The root makes the flap stand out early: a quarter of the way down it has half its flare.
    // With just a row or two at lower detail, such a curve couldn't show.
    const float rise = fine ? std::sqrt(v) : v;
    // Coarser sheets start from the higher lift, as their long flat faces would otherwise cut into
    // the cloth.
    const float lift = (fine ? clothLift : trimLift) + rise * flare * (1 + 0.55F * ripple);
    Spot spot = TorsoCloth(angle, neckline.LevelAt(angle) + 0.04F - v * depth(angle) * (1 + 0.08F * ripple), lift);
    spot.lean *= 0.06F;
    // Darkens the valleys between ripples: 0.18 where the ripple is -1, nothing at 0 or 1. The
    // colour's own alpha is put back afterwards.
    spot.color = Shaded(color, 0.09F * (1 - ripple) * std::abs(ripple)).WithAlpha(color.a);
    return spot;
  });
  return *this;
}

Bodice& Bodice::Straps(float x, float halfWidth, const Color& color) {
  // Climbs from the shoulder until the given width is reached at the side of the body, where front
  // and back meet. The torso must narrow to x somewhere above, since that is what ends the search.
  float ridge = Torso::shoulder;
  while (Torso::AngleAtWidth(x, ridge) < 90) ridge += 0.01F;

  SkinnedShape strap;
  strap.AddStrip({stripColumns.At(detail), Steps{2, 8, 40}.At(detail)}, [&](float way) {
    // Is 1 at both ends of the strap and 0 on the ridge. The power keeps the strap near the ridge
    // for longer: halfway down either side it has covered only about 0.31 of the drop. The ends go
    // 0.2 below the neckline, so they overlap the cloth.
    const float fromRidge = std::abs(2 * way - 1);
    const float end = neckline.LevelAt(way < 0.5F ? 36 : 144) - 0.2F;
    const float level = Lerp(ridge, end, std::pow(fromRidge, 1.7F));
    const float angle = Torso::AngleAtWidth(x, level);
    return Trim(Torso::At(way < 0.5F ? angle : 180 - angle, level, trimLift - 0.02F), halfWidth, color, detail);
  });
  // The strap is built as a shape of its own so that only it is paired, not the bodice so far.
  shape += strap.Paired();
  return *this;
}

Bodice& Bodice::HangingLoops() { return detail == Detail::Hanger ? Straps(0.85F, 0.05F, laceColor) : *this; }

Bodice& Bodice::Band(const std::vector<Vec2>& path, int steps, float halfWidth, const Color& color) {
  if (detail == Detail::Hanger) return *this;
  // The path's points are angle and level. Fine detail multiplies the steps by 6, so 4 become 24.
  shape.AddStrip({stripColumns.At(detail), steps * Steps{1, 1, 6}.At(detail)}, [&](float way) {
    const Vec2 at = ProfileAlong(path, way);
    return Trim(Torso::At(at.x, at.y, trimLift), halfWidth, color, detail);
  });
  return *this;
}

Bodice& Bodice::Pin(const Shape& trimming, float angle, float level) {
  if (detail == Detail::Hanger) return *this;
  shape.Add(PinnedAt(trimming, Torso::At(angle, level, clothLift + 0.02F)), Torso::WeightsAt);
  return *this;
}

}  // namespace sorvane
