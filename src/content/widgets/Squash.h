#pragma once

#include "engine/ui/Control.h"

namespace sorvane {

/// Makes the control on its node swell under the pointer, squash when pressed and wobble back.
class Squash final : public Component {
 public:
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  Vec2 Goal() const;

  Ref<Control> control;
  Vec2 scale{1};
  Vec2 velocity;
};

}  // namespace sorvane
