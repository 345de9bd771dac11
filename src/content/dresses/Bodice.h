#pragma once

#include <array>
#include <functional>
#include <vector>

#include "content/people/Detail.h"
#include "content/people/SkinnedShape.h"

namespace sorvane {

/// The torso's level at which a bodice ends, every 18 degrees from the middle of the front to that of the back.
struct Neckline {
  using Half = std::array<float, 11>;
  Half right;
  Half left = right;

  float LevelAt(float angle) const;
};

/// A bodice on the tailor's dummy: it starts as plain cloth from the waist to the neckline, and is then finished.
class Bodice {
 public:
  Bodice(Detail detail, const Neckline& neckline);

  /// A cord along the neckline.
  Bodice& Piping(const Color& color, float halfWidth = 0.06F);
  /// Cloth turned down from the neckline, so many levels deep at each angle: a collar, or with ripples a frill.
  Bodice& Flap(const std::function<float(float angle)>& depth, float flare, float ripples, const Color& color);
  /// Over both shoulders, `x` from the middle.
  Bodice& Straps(float x, float halfWidth, const Color& color);
  /// Only what a strapless dress needs to hang from its hanger.
  Bodice& HangingLoops();
  /// A band through angles and levels, in about `steps` pieces in the shop.
  Bodice& Band(const std::vector<Vec2>& path, int steps, float halfWidth, const Color& color);
  /// Lays a trimming on the cloth.
  Bodice& Pin(const Shape& trimming, float angle, float level);

  SkinnedShape shape;

 private:
  Detail detail;
  Neckline neckline;
};

/// A point of cloth on the torso, with its place in the fabric.
Spot TorsoCloth(float angle, float level, float lift);

/// Turns and moves a trimming onto a point of the torso.
Shape PinnedAt(Shape trimming, const Spot& spot);

}  // namespace sorvane
