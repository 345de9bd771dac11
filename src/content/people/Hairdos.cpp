/*
 * Models the pieces of every hairdo and lists them by name. Small functions lay single locks,
 * loose hair or tied hanks over the head and add them up, and a table pairs each piece's name with
 * its function. Hairdo picks pieces from that table and merges them into one shape. The pieces are
 * modelled separately, so tied hair fits its combed base only because both start from the same
 * tie.
 */
#include "content/people/Hairdos.h"

#include <algorithm>

#include "content/Palette.h"
#include "content/dresses/Trimmings.h"
#include "content/people/Locks.h"

namespace sorvane {
namespace {

using Locks::Lock;

// Both ties are directions from the head, not points on it; OnScalp turns them into points.
// TiedHigh and Ponytail share this one, while TiedLow, Plait and Chignon share the low one, so
// changing either moves the base and the tail together.
constexpr Vec3 highTie{0, 0.72F, -0.75F};
constexpr Vec3 lowTie{0, -0.3F, -1};

SkinnedShape operator+(SkinnedShape left, const SkinnedShape& right) { return std::move(left += right); }

SkinnedShape HairBow(Detail detail, const Vec3& at, const Vec3& turn, float size, const Color& color) {
  SkinnedShape bow;
  // Scaling and turning come before the move, so that they work about the bow's own middle.
  bow.Add(Trimmings::Bow(detail).Tint(OwnColor(color)).Scale(size).Turn(turn).Move(at), Bone::Head);
  return bow;
}

// Fringes.

/// Two wings from a middle parting, down past the temples.
SkinnedShape Parted(Detail detail) {
  return (Lock(detail, {{3, 22, 0.1F}, {22, 48, 0.24F}, {50, 74, 0.24F}, {70, 112, 0.12F}}, 0.56F) +
          Lock(detail, {{20, 8, 0.12F}, {50, 38, 0.26F}, {68, 72, 0.27F}, {82, 110, 0.2F}}, 0.56F))
      .Paired();
}

SkinnedShape Swept(Detail detail) {
  // Nothing is paired here, which puts the parting to one side: all four locks start between -32
  // and -40, three sweep across to 10, 58 and 70, and the last falls the other way to -68.
  return Lock(detail, {{-32, 28, 0.16F}, {-8, 48, 0.38F}, {24, 68, 0.33F}, {58, 92, 0.16F}}, 0.55F) +
         Lock(detail, {{-40, 16, 0.16F}, {18, 34, 0.36F}, {50, 64, 0.36F}, {70, 112, 0.2F}}, 0.6F) +
         Lock(detail, {{-32, 34, 0.14F}, {-22, 54, 0.22F}, {-8, 70, 0.18F}, {10, 82, 0.08F}}, 0.36F) +
         Lock(detail, {{-34, 24, 0.14F}, {-50, 48, 0.38F}, {-62, 78, 0.32F}, {-68, 112, 0.12F}}, 0.5F);
}

SkinnedShape Blunt(Detail detail) {
  const auto strand = [detail](float angle, float drop) {
    // Strands start closer together than they end: the one for 47 begins at 28.2, passes 42.3 and
    // then hangs straight down at 47.
    return Lock(detail, {{angle * 0.6F, 16, 0.2F}, {angle * 0.9F, 42, 0.33F}, {angle, 66, 0.3F}, {angle, drop, 0.08F}},
                0.44F);
  };
  // The middle strand stays outside the pairing, or it would be doubled; the result is five
  // strands.
  return strand(0, 86) + (strand(23, 85) + strand(47, 92)).Paired();
}

/// Curls that have slipped out in front of the ears.
SkinnedShape Curls(Detail detail) {
  return Lock(detail, {{48, 56, 0.1F}, {69, 88, 0.16F}, {73, 122, 0.04F}, {64, 148, -0.14F}, {70, 168, -0.06F}}, 0.22F)
      .Paired();
}

// The table holds plain function pointers, so a combination of pieces needs a function of its own.
SkinnedShape SweptWithCurls(Detail detail) { return Swept(detail) + Curls(detail); }

SkinnedShape Tendrils(Detail detail) {
  return Curls(detail) +
         Lock(detail, {{2, 36, 0.16F}, {12, 55, 0.27F}, {32, 73, 0.24F}, {58, 90, 0.14F}}, 0.36F).Paired();
}

// Loose hair.

SkinnedShape Bob(Detail detail) {
  return Locks::Loose(detail, {{4, 0.16F}, {45, 0.27F}, {88, 0.34F}, {128, 0.38F}, {160, -0.12F}}) + Swept(detail);
}

SkinnedShape Pixie(Detail detail) {
  return Locks::Loose(detail, {{4, 0.16F}, {40, 0.27F}, {75, 0.28F}, {105, 0.16F}, {130, -0.14F}}, 14) +
         Swept(detail).Mirrored();
}

SkinnedShape Flip(Detail detail) {
  return Locks::Loose(detail, {{4, 0.16F}, {50, 0.27F}, {95, 0.28F}, {135, 0.14F}, {160, 0.3F}, {166, 0.68F}}) +
         Blunt(detail);
}

SkinnedShape Sleek(Detail detail) {
  return Locks::Loose(detail, {{4, 0.16F}, {48, 0.27F}, {92, 0.28F}, {138, 0.22F}, {180, 0.04F}}, 62) + Parted(detail);
}

SkinnedShape Waves(Detail detail) {
  const std::vector<Vec2> fall = {{4, 0.16F},  {48, 0.27F},  {90, 0.3F}, {120, 0.5F},
                                  {142, 0.3F}, {162, 0.62F}, {182, 0.3F}};
  return Locks::Loose(detail, fall, 48, 5) + Parted(detail);
}

SkinnedShape Lob(Detail detail) {
  return Locks::Loose(detail, {{4, 0.16F}, {48, 0.27F}, {95, 0.3F}, {145, 0.44F}, {178, 0.02F}}, 10) + Parted(detail);
}

// Tied hair.

SkinnedShape Wings(Detail detail) {
  return Lock(detail, {{0, 40, 0.08F}, {24, 57, 0.2F}, {58, 78, 0.2F}, {98, 96, 0.1F}}, 0.42F).Paired();
}

SkinnedShape TiedHigh(Detail detail) { return Locks::Combed(detail, highTie) + Wings(detail); }
SkinnedShape TiedLow(Detail detail) { return Locks::Combed(detail, lowTie) + Wings(detail); }

SkinnedShape Ponytail(Detail detail) {
  const Vec3 tie = Locks::OnScalp(highTie);
  // The path starts a little inside the scalp, which hides the open root. The seven thicknesses
  // are spread over five points, so the two lists need not match in length, and the final 0 closes
  // the tip.
  const Polyline path = {tie - highTie * 0.2F, tie + Vec3{0, 0.42F, -0.7F}, tie + Vec3{0, -0.45F, -1.45F},
                         tie + Vec3{0.1F, -2.1F, -1.25F}, tie + Vec3{-0.1F, -3.9F, -1.55F}};
  return Locks::Hank(detail, path, {0.28F, 0.46F, 0.72F, 0.76F, 0.6F, 0.36F, 0}, 120, 1) +
         HairBow(detail, tie + Vec3{0, 0.5F, 0.1F}, {-15, 0, 0}, 1.05F, Palette::rose);
}

SkinnedShape Bun(Detail detail, const Vec3& direction, float radius) {
  // The direction is normalized because its length varies, about 1.18 for TopKnot; only the radius
  // sets the size. With a radius of 0.92 the bun starts 0.15 under the scalp and ends 1.47 from
  // that root.
  const Vec3 root = Locks::OnScalp(direction) - Normalized(direction) * 0.15F;
  const Vec3 height = Normalized(direction) * radius;
  return Locks::Hank(detail, {root, root + height * 0.6F, root + height * 1.35F, root + height * 1.6F},
                     {0.6F * radius, radius, 0.8F * radius, 0}, 110, 0);
}

SkinnedShape TopKnot(Detail detail) { return Bun(detail, {0, 1, -0.62F}, 0.92F); }
SkinnedShape TwinBuns(Detail detail) { return Bun(detail, {0.75F, 0.85F, -0.3F}, 0.68F).Paired(); }

SkinnedShape Plait(Detail detail) {
  const Vec3 tie = Locks::OnScalp(lowTie);
  const Polyline path = {tie + Vec3{0, 0.3F, 0.3F}, tie + Vec3{0, -0.7F, -0.15F}, tie + Vec3{0, -2.4F, 0.15F},
                         tie + Vec3{0, -4.2F, 0.15F}};
  // Thick and thin alternate, with bulges of 0.64, 0.56, 0.44 and 0.32 between pinches, which
  // makes one hank read as a plait that narrows downward.
  return Locks::Hank(detail, path, {0.5F, 0.64F, 0.42F, 0.56F, 0.34F, 0.44F, 0.2F, 0.32F, 0}, 420, 0.6F) +
         HairBow(detail, tie + Vec3{0, -2.85F, -0.1F}, {0, 180, 0}, 0.6F, Palette::cream);
}

SkinnedShape Chignon(Detail detail) {
  return Bun(detail, lowTie, 0.9F) +
         HairBow(detail, Locks::OnScalp(lowTie) + Vec3{0, 0.85F, -0.45F}, {-25, 180, 0}, 0.9F, Palette::mint);
}

}  // namespace

const std::vector<HairPiece>& HairPieces() {
  // Built on the first call and kept, so the returned reference stays valid. Names must be unique
  // across groups, since Hairdo compares names alone; that is why "Blunt" and "Blunt1" differ
  // though they share a function.
  static const std::vector<HairPiece> pieces = {
      {"Ponytail/Back", "Ponytail1", Ponytail},
      {"Ponytail/Back", "TopKnot1", TopKnot},
      {"Ponytail/Back", "TwinBuns1", TwinBuns},
      {"Ponytail/Back", "Plait2", Plait},
      {"Ponytail/Back", "Chignon2", Chignon},
      {"Ponytail/Base", "TiedHigh1", TiedHigh},
      {"Ponytail/Base", "TiedLow2", TiedLow},
      {"Ponytail/Front", "Swept1", SweptWithCurls},
      {"Ponytail/Front", "Blunt1", Blunt},
      {"Ponytail/Front", "Tendrils1", Tendrils},
      {"Ponytail/Front", "Swept2", Swept},
      {"Ponytail/Front", "Tendrils2", Tendrils},
      {"Short", "Bob", Bob},
      {"Short", "Pixie", Pixie},
      {"Short", "Flip", Flip},
      {"Bangs/MastHave", "Sleek", Sleek},
      {"Bangs/MastHave", "Waves", Waves},
      {"Bangs/MastHave", "Lob", Lob},
      {"Bangs/Bangs", "Blunt", Blunt},
      {"Bangs/Bangs", "Swept", Swept},
  };
  return pieces;
}

SkinnedShape Hairdo(Detail detail, const std::vector<std::string_view>& pieceNames) {
  SkinnedShape hairdo;
  for (const HairPiece& piece : HairPieces()) {
    // Pieces are joined in the table's order, whatever the order of the names. A name given twice
    // adds its piece once, an unknown one adds nothing, and an empty list gives an empty shape.
    if (std::ranges::count(pieceNames, piece.name) > 0) hairdo += piece.build(detail);
  }
  return hairdo;
}

}  // namespace sorvane
