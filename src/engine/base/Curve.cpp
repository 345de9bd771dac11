#include "engine/base/Curve.h"

namespace sorvane {
namespace {

/// Swings about a tenth of the way past its start.
float WindUp(float t) {
  constexpr float swing = 1.7F;
  return t * t * ((swing + 1) * t - swing);
}

}  // namespace

float Eased(Ease ease, float fraction) {
  const float t = Clamp01(fraction);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::Step:
      return t < 1 ? 0 : 1;
    case Ease::In:
      return t * t;
    case Ease::Out:
      return t * (2 - t);
    case Ease::InOut:
      return SmoothStep(0, 1, t);
    case Ease::InBack:
      return WindUp(t);
    case Ease::OutBack:
      return 1 - WindUp(1 - t);
  }
  return t;
}

}  // namespace sorvane
