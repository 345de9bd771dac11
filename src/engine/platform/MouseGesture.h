#pragma once

#include <vector>

#include "engine/platform/Devices.h"

namespace sorvane {

/// Two pretended fingers around the middle of the screen: the wheel spreads them and a right-button drag turns them.
class MouseGesture {
 public:
  /// One frame. `dragged` is how far the pointer moved to the right while `twisting`.
  void Update(float wheelSteps, bool twisting, float dragged);

  /// Two, or none.
  const std::vector<Touch>& Fingers() const { return fingers; }

 private:
  void PlaceFingers(TouchPhase phase);

  std::vector<Touch> fingers;
  float spread = 0;  ///< Pixels between the fingers.
  float angle = 0;
  float spreadToCome = 0;
  float angleToCome = 0;
};

}  // namespace sorvane
