#pragma once

#include "interface/menus/Menu.h"

namespace sorvane::Kestrova {

/// A panel of the designer: as the shop's, and its animation may also destroy it.
class Menu final : public sorvane::Menu {
 public:
  /// While it closes, presses pass through it.
  void SetShown(bool shown);

  void OnAnimationEvent(std::string_view name) override;
};

}  // namespace sorvane::Kestrova
