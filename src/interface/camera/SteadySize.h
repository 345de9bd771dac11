#pragma once

#include "engine/scene/Component.h"

namespace sorvane {

/// Keeps a sign in the shop at one size on the screen, however near the camera comes and however far it zooms, so
/// that a marker neither swells over the shop nor shrinks out of reach.
class SteadySize final : public Component {
 public:
  /// The sign's height in its node's units, unscaled.
  float height = 10;
  /// Of the screen's height, that it fills.
  float screenShare = 0.1F;

  void OnLateFrame() override;
};

}  // namespace sorvane
