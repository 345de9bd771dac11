/*
 * Sews the sleeves, each described by a profile along the arm. SleeveSpot() wraps cloth around the
 * arm, Sew() adds a lace cuff where there is one, and Sleeves() turns each pattern into a mirrored
 * left garment and a right one.
 */
#include "content/dresses/Garment.h"
#include "content/people/Limbs.h"
#include "content/people/Profile.h"

namespace sorvane {
namespace {

struct Sleeve {
  std::string name;
  std::vector<Vec2> outline;  ///< The way along the arm and the radius there.
  float ripple = 0;           ///< The depth of the folds at its open end.
  float cuffLength = 0;
  Relief relief;
};

Spot SleeveSpot(const Sleeve& sleeve, Detail detail, float u, float v) {
  // One radius for the whole sleeve keeps the print's columns straight, though its width varies
  // with the outline.
  constexpr float meanRadius = 0.55F;
  // The seam lies under the arm.
  const float angle = AngleAround(u) + 90;
  const Vec2 level = ProfileAlong(sleeve.outline, v);
  const float folds = Fine(detail) ? 7 : 5;
  const float fold = sleeve.ripple * Cosine(360 * folds * u) * SmoothStep(0.55F, 1, v);
  // Cloth cannot billow between arm and body.
  const float pressed = 0.6F * std::max(level.y - 0.5F, 0.0F) * Clamp01(-Sine(angle)) * SmoothStep(3, 2, level.x);

  Spot spot = Limbs::AroundArm(angle, level.x - fold * 0.5F, level.y + fold - pressed);
  spot.color = Shaded(Colors::white, 1.2F * std::max(-fold, 0.0F));
  // Over the cap the radius grows much faster than the way along the arm, so the second term adds
  // the length of cloth that level.x misses.
  spot.uv = Vec2{Radians(angle) * meanRadius, -level.x + 0.5F * SmoothStep(0.25F, 0, v)} / fabricRepeat;
  spot.chart = Relief::Chart(u, v);
  // The radius is 0 at the tip of the cap, and the relief has to vanish with it.
  if (Fine(detail)) spot.relief = sleeve.relief.height(u, v) * std::min(level.y, 1.0F);
  return spot;
}

SkinnedShape Sew(const Sleeve& sleeve, Detail detail) {
  const int spans = static_cast<int>(sleeve.outline.size()) - 1;
  // A rippled sleeve has 5 folds in the shop, so 10 columns give each a ridge and a valley.
  const int columns = Steps{4, sleeve.ripple > 0 ? 10 : 8, 70}.At(detail);
  SkinnedShape shape;
  shape.AddSheet({columns, Steps{3, spans, spans * 6}.At(detail), true, true},
                 [&](float u, float v) { return SleeveSpot(sleeve, detail, u, v); });
  if (sleeve.cuffLength == 0 || detail == Detail::Hanger) return shape;

  const Vec2 end = sleeve.outline.back();
  shape.AddSheet({columns, Steps{1, 1, 6}.At(detail), true, true}, [&](float u, float v) {
    // The cuff starts 0.04 inside the sleeve and bulges by 0.03 in the middle, returning to the
    // sleeve's end radius at both edges.
    Spot spot =
        Limbs::AroundArm(AngleAround(u) + 90, end.x - 0.04F + v * sleeve.cuffLength, end.y + 0.03F * Sine(180 * v));
    spot.color = laceColor;
    return spot;
  });
  return shape;
}

Relief GatheredAtEnds(float depth, float length) {
  const auto height = [depth](float u, float v) {
    // Strong near both ends and 0 at the middle. It is also 0 at v = 0, where the cloth closes to
    // a point.
    return depth * Gathers(u, v, 14) *
           (SmoothStep(0.5F, 0.1F, v) * SmoothStep(0, 0.15F, v) + SmoothStep(0.5F, 0.95F, v));
  };
  return {height, {4, length}};
}

std::vector<Sleeve> Patterns() {
  constexpr Vec2 cap{-0.55F, 0};
  constexpr Vec2 capRim{-0.39F, 0.39F};
  constexpr Vec2 shoulder{0.1F, 0.55F};
  return {
      {"Puff",
       {{-0.66F, 0}, {-0.52F, 0.44F}, {-0.05F, 0.72F}, {0.55F, 0.78F}, {1.02F, 0.64F}, {1.18F, 0.43F}},
       0,
       0.22F,
       GatheredAtEnds(0.045F, 2.6F)},
      {"Flutter", {cap, capRim, shoulder, {0.75F, 0.74F}, {1.45F, 0.98F}}, 0.13F, 0, GatheredAtEnds(0.015F, 2.4F)},
      {"Bell",
       {cap, capRim, shoulder, {1.25F, 0.47F}, {2.3F, 0.4F}, {3.05F, 0.44F}, {4.3F, 0.92F}},
       0.12F,
       0,
       GatheredAtEnds(0.012F, 5)},
      {"Bishop",
       {cap, capRim, shoulder, {1.25F, 0.5F}, {2.3F, 0.48F}, {3.1F, 0.55F}, {4.1F, 0.6F}, {4.5F, 0.27F}},
       0,
       0.4F,
       GatheredAtEnds(0.04F, 5.5F)},
  };
}

}  // namespace

std::vector<Garment> Sleeves() {
  std::vector<Garment> sleeves;
  for (const Sleeve& sleeve : Patterns()) {
    const auto cloth = [sleeve](Detail detail) { return Sew(sleeve, detail); };
    // The arm's skin starts 0.1 before the sleeve ends, at 1.08 for a length of 1.18, so no gap
    // shows at the opening.
    const auto skin = [length = sleeve.outline.back().x] { return Limbs::Arm(Detail::Shop, length - 0.1F); };
    // MapName() cuts the name at the underscore, so both sides use the maps of "Puff", for one.
    sleeves.push_back({sleeve.name + "_L", Garment::Kind::LeftSleeve, sleeve.relief,
                       [cloth](Detail detail) { return cloth(detail).Mirrored(); },
                       [skin] { return skin().Mirrored(); }});
    sleeves.push_back({sleeve.name + "_R", Garment::Kind::RightSleeve, sleeve.relief, cloth, skin});
  }
  return sleeves;
}

}  // namespace sorvane
