#pragma once

#include "engine/scene/Component.h"

namespace sorvane::Kestrova {

/// Draws its node's line along its node's curve, a point each frame, and takes it back the same way.
class SplineWalker final : public Component {
 public:
  static constexpr int maxDots = 15;

  bool show = false;      ///< Growing.
  bool hide = false;      ///< Shrinking.
  bool finished = false;  ///< Wholly drawn.

  /// A finished line shrinks; any other grows from its start.
  void ShowHide();
  void Show();
  void Hide();

  void OnFrame() override;
  void OnDisable() override;

 private:
  int idOfCurrent = 0;
};

}  // namespace sorvane::Kestrova
