#pragma once

#include <string_view>
#include <vector>

#include "engine/platform/Devices.h"
#include "engine/scene/Component.h"

namespace sorvane {

/// The game reads all input through this mirror, so that the host can switch it off: while it is off nothing reads as
/// pressed, the pointer is far outside the screen and the interface does not react. Each scene carries one, first in
/// its step order, to refresh the fields.
class Input final : public Component {
 public:
  /// Where the pointer is said to be while interaction is off.
  static constexpr Vec3 outsite{-55555, 555555, 55555};

  static inline Vec3 mousePosition;
  static inline int touchCount = 0;
  static inline std::vector<Touch> touches;

  /// Interaction is off.
  static inline bool overRideNeeded = false;

  static bool GetKey(KeyCode key) { return !overRideNeeded && Devices::KeyHeld(key); }
  static bool GetKeyDown(KeyCode key) { return !overRideNeeded && Devices::KeyPressed(key); }
  static bool GetKeyUp(KeyCode key) { return !overRideNeeded && Devices::KeyReleased(key); }
  static bool GetMouseButton(int button) { return !overRideNeeded && Devices::ButtonHeld(button); }
  static bool GetMouseButtonDown(int button) { return !overRideNeeded && Devices::ButtonPressed(button); }
  static bool GetMouseButtonUp(int button) { return !overRideNeeded && Devices::ButtonReleased(button); }
  static float GetAxis(std::string_view name) { return overRideNeeded ? 0 : Devices::Axis(name); }

  /// All zero for a finger that is not there.
  static Touch GetTouch(int index);
  static bool TouchesFromMouse() { return Devices::TouchesFromMouse(); }

  static void TurnOffUserInteraction();
  static void TurnOnUserInteraction();

  void OnFrame() override;
};

}  // namespace sorvane
