#pragma once

#include "engine/scene/Component.h"

namespace sorvane::Kestrova {

/// On a tile slider: draws a tick for each step from the first child of "Handlers", and passes the value on.
class SliderMenager final : public Component {
 public:
  /// A tick's side, as a share of the handle's.
  float sizeOfHolder = 0.1F;

  void OnStart() override;
  void ChangedSliderValue(float value) const;
};

}  // namespace sorvane::Kestrova
