#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace sorvane {

/// Keeps `GlobalVariables::clickedOnGUI` set while a press or drag that began on a graphic below it lasts, so that the
/// camera and the shop ignore it.
class ClickedOnGuiElement : public Component, public PointerListener {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
};

}  // namespace sorvane
