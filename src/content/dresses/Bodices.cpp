/*
 * Makes the eight dress tops, each from a neckline, a finisher and a relief function. Top() binds
 * the three into a Garment whose closures sew the cloth later, at whatever detail is asked for,
 * and the skin for the shop. A finisher gets a Bodice that already has its plain cloth and trims
 * it through chained calls. Relief functions work in degrees, 0 at the middle of the front and 180
 * at that of the back, and in torso levels; OnTorso converts map coordinates to these.
 */
#include "content/dresses/Bodice.h"
#include "content/dresses/Garment.h"
#include "content/dresses/Trimmings.h"
#include "content/people/Profile.h"
#include "content/people/Torso.h"

namespace sorvane {
namespace {

constexpr Color selfTrim{0.86F, 0.84F, 0.87F, 1};

/// The reliefs are drawn over the angle's size and the level.
Relief OnTorso(float (*height)(float angle, float level)) {
  return {[height](float u, float v) { return height(AngleAround(u), v * Torso::top); }, {7, 5}};
}

float PrincessSeams(float angle, float level) {
  const float side = std::abs(angle);
  // The front seam stands 24 degrees from the middle up to the bust and swings out to 46 at the
  // shoulder.
  const float curve = 24 + 22 * SmoothStep(Torso::bust, Torso::shoulder, level);
  return 0.018F * (Seam(side - curve, 1.6F) + Seam(side - 150, 1.6F) + Seam(side - 179, 1.4F));
}

float Ruching(float angle, float level) {
  // Folds fan out from the middle of the front at level 2.2. With 520 degrees of wave per unit,
  // one fold takes 0.31 levels at angle 0 and 1 level at angle 70.
  const float fan = (level - 2.2F) / (0.45F + std::abs(angle) / 70);
  // The ruching starts above the waist seam at level 1.05. Below that seam the cloth is plain and
  // shows the princess seams instead.
  return 0.02F * Sine(520 * fan) * SmoothStep(0.9F, 1.4F, level) * SmoothStep(110, 50, std::abs(angle)) +
         0.025F * Seam(level - 1.05F, 0.06F) + PrincessSeams(angle, 0) * SmoothStep(1.1F, 1, level);
}

float Draping(float angle, float level) {
  // Shifting the level by 1.5 * Sine(angle) makes the folds climb on one side and drop on the
  // other, so they cross the body diagonally.
  return 0.028F * Sine(330 * (level - 1.5F * Sine(angle)) + 50 * Sine(2 * angle)) * SmoothStep(5.5F, 4, level);
}

float NeckGathers(float angle, float level) {
  return 0.022F * Gathers(angle / 360, level / 8, 30) *
         (0.3F + SmoothStep(2.2F, 5, level) + SmoothStep(1.2F, 0, level));
}

float Smocking(float angle, float level) {
  // std::remainder gives a signed distance to the nearest half level, so each groove has both its
  // sides.
  return 0.012F * Gathers(angle / 360, level / 8, 44) + 0.018F * Seam(std::remainder(level, 0.5F), 0.07F);
}

float Boning(float angle, float /*level*/) { return 0.022F * Seam(std::remainder(angle, 20.0F), 1.8F); }

void Collared(Bodice& bodice, Detail detail) {
  const auto roundedLobes = [](float angle) {
    // The depth is 0 at angle 0, which parts the collar in front. It reaches 1.45 at 17 degrees
    // and narrows to half of that by 75.
    const float side = std::abs(angle);
    return 1.45F * std::sqrt(Clamp01(side / 17)) * Lerp(1.0F, 0.5F, SmoothStep(22, 75, side));
  };
  bodice.Flap(roundedLobes, 0.07F, 0, laceColor);
  for (const float level : {1.1F, 2.0F, 3.1F})
    bodice.Pin(Trimmings::Bead(detail).Scale(0.1F).Paint(laceColor), 0, level);
}

void Backless(Bodice& bodice, Detail detail) {
  bodice.Piping(laceColor, 0.05F).Pin(Trimmings::Bow(detail).Scale(0.62F), 180, 0.95F);
}

void Sweetheart(Bodice& bodice, Detail detail) {
  bodice.Piping(selfTrim).HangingLoops().Pin(Trimmings::Bead(detail).Scale(0.12F).Paint(giltColor), 0, 2.3F);
}

void Wrapped(Bodice& bodice, Detail /*detail*/) {
  bodice.Piping(selfTrim, 0.1F).Band({{0, 2.7F}, {-18, 1.6F}, {-48, 0.2F}}, 4, 0.1F, selfTrim);
}

void Halter(Bodice& bodice, Detail /*detail*/) {
  bodice.Piping(selfTrim, 0.05F).Band({{-180, 6.45F}, {180, 6.45F}}, 10, 0.12F, giltColor);
}

void OneShoulder(Bodice& bodice, Detail /*detail*/) {
  // The angle keeps its sign here, so only the side of positive angles gets shallower, from 0.95
  // to 0.65.
  bodice.Flap([](float angle) { return 0.95F - 0.3F * SmoothStep(20, 70, angle); }, 0.17F, 20, Colors::white);
}

void Sundress(Bodice& bodice, Detail /*detail*/) {
  bodice.Flap([](float /*angle*/) { return 0.55F; }, 0.1F, 20, laceColor).Straps(0.8F, 0.11F, Colors::white);
}

void Corset(Bodice& bodice, Detail /*detail*/) {
  bodice.Piping(laceColor, 0.1F);
  for (const float level : {0.7F, 1.3F, 2.0F}) {
    for (const float side : {-1.0F, 1.0F}) {
      // The two sides make one cross of the lacing: from -12 up to 13 degrees, and from 12 up to
      // -13.
      bodice.Band({{-12 * side, level}, {13 * side, level + 0.6F}}, 2, 0.032F, laceColor);
    }
  }
}

Garment Top(std::string name, const Neckline& neckline, void (*finish)(Bodice&, Detail),
            float (*relief)(float, float)) {
  // Captured by value, because the Garment keeps these closures long after the arguments are gone.
  const auto cloth = [neckline, finish](Detail detail) {
    Bodice bodice(detail, neckline);
    finish(bodice, detail);
    return bodice.shape;
  };
  const auto skin = [neckline] {
    // The skin's edge lies 0.05 below that of the cloth, so the two overlap and no gap opens
    // between them.
    return Torso::Skin(Detail::Shop, [&neckline](float angle) { return neckline.LevelAt(angle) - 0.05F; });
  };
  return {std::move(name), Garment::Kind::Top, OnTorso(relief), cloth, skin};
}

}  // namespace

std::vector<Garment> Bodices() {
  const Neckline round{{5.45F, 5.5F, 5.7F, 5.9F, 6, 6.05F, 6.1F, 6.1F, 6.1F, 6.1F, 6.1F}};
  const Neckline boat{{4.5F, 4.6F, 4.85F, 5.15F, 5.35F, 5.4F, 5.35F, 5, 3.7F, 2.2F, 1}};
  const Neckline sweetheart{{2.5F, 3.0F, 3.12F, 2.98F, 2.78F, 2.6F, 2.45F, 2.3F, 2.2F, 2.15F, 2.12F}};
  const Neckline vee{{2.7F, 3.7F, 4.9F, 5.5F, 5.7F, 5.75F, 5.8F, 5.7F, 5.5F, 5.35F, 5.3F}};
  const Neckline halter{{6.3F, 6.2F, 4.2F, 3.2F, 2.8F, 2.5F, 2.1F, 1.7F, 1.4F, 1.25F, 1.2F}};
  // The one neckline with two different halves. They must agree at both ends, here 3.85 in front
  // and 3.6 behind, or the edge would jump there.
  const Neckline slanted{{3.85F, 4.4F, 5.1F, 5.55F, 5.7F, 5.7F, 5.7F, 5.5F, 5, 4.2F, 3.6F},
                         {3.85F, 3.45F, 3.2F, 2.95F, 2.75F, 2.6F, 2.6F, 2.7F, 2.9F, 3.2F, 3.6F}};
  const Neckline straight{{3.15F, 3.15F, 3.12F, 2.98F, 2.78F, 2.65F, 2.6F, 2.6F, 2.6F, 2.6F, 2.6F}};
  const Neckline square{{3.05F, 3.15F, 3.6F, 5.3F, 5.5F, 5.5F, 5.5F, 5.3F, 4.1F, 3.8F, 3.75F}};
  // Garment::SkinComesFirst() looks for "DressTop01Back02" by name, so renaming that top would
  // swap its material slots.
  return {
      Top("DressTop01", round, Collared, PrincessSeams),  Top("DressTop01Back02", boat, Backless, PrincessSeams),
      Top("DressTop02", sweetheart, Sweetheart, Ruching), Top("DressTop03", vee, Wrapped, Draping),
      Top("DressTop04", halter, Halter, NeckGathers),     Top("DressTop05", slanted, OneShoulder, Draping),
      Top("DressTop06", straight, Sundress, Smocking),    Top("DressTop07", square, Corset, Boning),
  };
}

}  // namespace sorvane
