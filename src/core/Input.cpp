/*
 * Copies the pointer and touches from the devices once a frame, or blanks them while interaction
 * is off.
 */
#include "core/Input.h"

#include "engine/ui/Pointer.h"

namespace sorvane {

Touch Input::GetTouch(int index) {
  const std::vector<Touch>& present = Devices::Touches();
  return !overRideNeeded && index >= 0 && index < std::ssize(present) ? present[index] : Touch{};
}

void Input::TurnOffUserInteraction() {
  UiEvents::SetEnabled(false);
  overRideNeeded = true;
}

void Input::TurnOnUserInteraction() {
  // Acts only if the flag was set, so a repeated call leaves the interface's state alone.
  if (std::exchange(overRideNeeded, false)) UiEvents::SetEnabled(true);
}

void Input::OnFrame() {
  mousePosition = overRideNeeded ? outsite : Vec3{Devices::PointerPosition(), 0};
  touches = overRideNeeded ? std::vector<Touch>{} : Devices::Touches();
  touchCount = static_cast<int>(touches.size());
}

}  // namespace sorvane
