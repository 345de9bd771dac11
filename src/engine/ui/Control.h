#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace sorvane {

/// Something to press. Of the enabled controls at and above a pressed graphic, only the nearest is pressed.
class Control : public Component {
 public:
  bool interactable = true;

  /// Interactable, running, and in no group that forbids it.
  bool Usable() const;

  /// For a look that answers the pointer.
  bool Pressed() const { return pressed; }
  bool Hovered() const;

  /// A control that takes drags keeps them from the scroll views around it.
  virtual bool TakesDrags() const { return false; }

  virtual void OnPress(const PointerEvent& /*event*/) {}
  /// Every frame of a press, for a control that takes drags.
  virtual void OnHold(const PointerEvent& /*event*/) {}
  /// Released over the control, without having scrolled.
  virtual void OnClick() {}

  /// The engine's part.
  void SetPressed(bool isPressed) { pressed = isPressed; }

 protected:
  Control() = default;
  Control(const Control& original) : Component(original), interactable(original.interactable) {}

 private:
  bool pressed = false;
};

}  // namespace sorvane
