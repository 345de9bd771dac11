#pragma once

#include "engine/scene/Component.h"

namespace sorvane {

class Animator;

/// A panel that opens and closes through the bool "IsOpen" of its node's animator. It counts as shown until its closing
/// animation deactivates it with the event "ResetObject".
class Menu : public Component {
 public:
  bool IsOpen() const;
  void SetIsOpen(bool open);

  /// Activates the panel and opens it.
  void Open();
  bool Shown() const;

  void OnCreate() override;
  void OnAnimationEvent(std::string_view name) override;
};

}  // namespace sorvane
