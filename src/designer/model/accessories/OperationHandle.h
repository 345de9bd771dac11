#pragma once

#include <string>

#include "designer/DesignerScene.h"
#include "designer/model/accessories/AccessoriesMenager.h"
#include "engine/ui/Pointer.h"

namespace sorvane::Kestrova {

/// On the move control and the two sliders: a press begins that operation on the selected accessory.
class OperationHandle final : public Component, public PointerListener {
 public:
  explicit OperationHandle(std::string operation) : operation(std::move(operation)) {}

  void OnPointerDown(const PointerEvent& /*event*/) override {
    Manager<AccessoriesMenager>()->SetTypeOfOperation(operation);
  }

 private:
  std::string operation;
};

}  // namespace sorvane::Kestrova
