#pragma once

#include "engine/scene/Component.h"

namespace sorvane {

/// Passes the contacts of one of a door's triggers on to the `DoorManager` of its parent.
class DoorManagerDirectionEnter final : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace sorvane
