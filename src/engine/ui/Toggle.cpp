/*
 * Updates the mark before `onChanged` runs; setting the same state again raises no event.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Node.h"

namespace sorvane {

void Toggle::SetOn(bool isOn) {
  const bool changed = std::exchange(on, isOn) != isOn;
  ShowMark();
  if (changed) onChanged(on);
}

void Toggle::ShowMark() const {
  if (mark) mark->SetActive(on);
}

}  // namespace sorvane
