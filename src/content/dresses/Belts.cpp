/*
 * Makes the dress belts as skinned shapes. Each builder starts from a band laid round the waist
 * and pins its trimmings to it by angle and level on the torso, leaving some off when the detail
 * is too low to show them. Belts pairs the builders with the relief pressed into their cloth and
 * returns the finished list.
 */
#include "content/dresses/Bodice.h"
#include "content/dresses/Garment.h"
#include "content/dresses/Trimmings.h"
#include "content/people/Profile.h"
#include "content/people/Torso.h"
#include "content/shapes/Shapes.h"

namespace sorvane {
namespace {

// More than the bodice's cloth at 0.045 and its trim at 0.1, so the band lies outside both.
constexpr float beltLift = 0.135F;

/// A band from the waist up to a level of the torso, `peak` higher in front.
SkinnedShape Waistband(Detail detail, float topLevel, float peak = 0) {
  SkinnedShape band;
  band.AddSheet({Torso::columns.At(detail), Steps{1, 1, 10}.At(detail), true}, [=](float u, float v) {
    const float angle = AngleAround(u);
    const float level = Lerp(0.08F, topLevel + peak * Hump(angle, 32), v);
    // The sixth power keeps the band flat and drops it only near its edges: nothing at the middle,
    // 0.001 at a quarter of the height, 0.07 at the rim. There the lift is still 0.065, above the
    // bodice's cloth.
    const float roundedEdge = Fine(detail) ? 0.07F * std::pow(std::abs(2 * v - 1), 6.0F) : 0;
    Spot spot = TorsoCloth(angle, level, beltLift - roundedEdge);
    spot.lean *= 0.1F;
    spot.chart = Relief::Chart(u, v);
    return spot;
  });
  return band;
}

// Uses the same lift as the band and takes its weights from the torso, so a trimming sits on the
// belt and bends with the body.
void Pin(SkinnedShape& belt, const Shape& trimming, float angle, float level) {
  belt.Add(PinnedAt(trimming, Torso::At(angle, level, beltLift)), Torso::WeightsAt);
}

SkinnedShape Buckled(Detail detail) {
  SkinnedShape belt = Waistband(detail, 0.42F);
  if (detail == Detail::Hanger) return belt;
  const Shape ring = Shapes::Torus(0.24F, 0.055F, Steps{10, 10, 24}.At(detail), Steps{3, 3, 8}.At(detail));
  // The copy is turned upright before it is scaled, so the scale works on the buckle's final width
  // and height.
  Pin(belt, Shape(ring).Turn({90, 0, 0}).Scale({1.15F, 0.95F, 1}).Move({0, 0, 0.05F}).Paint(giltColor), 0, 0.26F);
  return belt;
}

SkinnedShape Sash(Detail detail) {
  SkinnedShape belt = Waistband(detail, 0.58F);
  Shape bow = Trimmings::Bow(detail);
  // The tails stand out far enough to lie on the fullest skirt.
  if (detail != Detail::Hanger) bow += Trimmings::BowTails(detail, 1.75F).Turn({-54, 0, 0});
  Pin(belt, bow.Scale(0.72F), 24, 0.36F);
  return belt;
}

SkinnedShape Cincher(Detail detail) {
  SkinnedShape belt = Waistband(detail, 0.72F, 0.24F);
  if (detail == Detail::Hanger) return belt;
  for (const float level : {0.26F, 0.62F}) {
    for (const float angle : {-13.0F, 13.0F})
      Pin(belt, Trimmings::Bead(detail).Scale(0.09F).Paint(giltColor), angle, level);
  }
  return belt;
}

SkinnedShape Corsage(Detail detail) {
  SkinnedShape belt = Waistband(detail, 0.36F);
  Pin(belt, Trimmings::Rose(detail).Scale(0.5F).Turn({-14, 0, 0}).Move({0, 0, 0.04F}), -34, 0.36F);
  if (!Fine(detail)) return belt;
  // Forty pearls 9 degrees apart run from 0 to 351, closing the circle without a double.
  for (int pearl = 0; pearl < 40; ++pearl) {
    Pin(belt, Trimmings::Bead(detail).Scale(0.07F).Paint(laceColor), 9.0F * static_cast<float>(pearl), 0.23F);
  }
  return belt;
}

// The seams fall where the distance from the middle is 0.3, at v 0.2 and 0.8.
float Stitched(float /*u*/, float v) { return 0.008F * Seam(std::abs(v - 0.5F) - 0.3F, 0.04F); }
// The sway of the folds goes through two whole waves round the belt, so they meet where u returns
// from 1 to 0.
float Folded(float u, float v) { return 0.02F * Sine(1000 * v + 90 * Sine(720 * u)); }
// The remainder is the distance to the nearest sixteenth, giving sixteen even ribs with one on the
// join.
float Ribbed(float u, float /*v*/) { return 0.015F * Seam(std::remainder(u, 1.0F / 16), 0.005F); }

}  // namespace

std::vector<Garment> Belts() {
  constexpr Vec2 size{6, 0.6F};
  return {
      {"DressBelt01", Garment::Kind::Belt, {Folded, size}, Sash},
      {"DressBelt02", Garment::Kind::Belt, {Stitched, size}, Buckled},
      {"DressBelt03", Garment::Kind::Belt, {Ribbed, size}, Cincher},
      {"DressBelt04", Garment::Kind::Belt, {Stitched, size}, Corsage},
  };
}

}  // namespace sorvane
