/*
 * Raises one shared flag when a press or drag begins and lowers it when that ends.
 */
#include "interface/ClickedOnGuiElement.h"

#include "core/GlobalVariables.h"

namespace sorvane {

void ClickedOnGuiElement::OnPointerDown(const PointerEvent& /*event*/) { GlobalVariables::clickedOnGUI = true; }

void ClickedOnGuiElement::OnPointerUp(const PointerEvent& event) {
  // A release in mid-drag leaves the flag to `OnEndDrag`.
  if (!event.dragging) GlobalVariables::clickedOnGUI = false;
}

void ClickedOnGuiElement::OnBeginDrag(const PointerEvent& /*event*/) { GlobalVariables::clickedOnGUI = true; }

void ClickedOnGuiElement::OnEndDrag(const PointerEvent& /*event*/) { GlobalVariables::clickedOnGUI = false; }

}  // namespace sorvane
