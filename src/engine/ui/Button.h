/*
 * Forwards the control's click hook to an event that others can join.
 */
#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Control.h"

namespace sorvane {

class Button final : public Control {
 public:
  Event<> onClick;

  void OnClick() override { onClick(); }
};

}  // namespace sorvane
