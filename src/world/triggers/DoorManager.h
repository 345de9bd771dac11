#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace sorvane {

class Animator;

/// Holds a door open while people stand in its triggers. The leaves are the node's children named "door".
class DoorManager final : public Component {
 public:
  std::vector<Ref<Animator>> doorAnimators;
  bool open = false;

  /// `direction` names the trigger, and the parameter that swings the leaves away from it.
  void OnDirectionEnter(const Collider& other, const std::string& direction);
  void OnDirectionExit(const Collider& other, const std::string& direction);

  void OnCreate() override;
  void OnDisable() override;

 private:
  struct Visit {
    Ref<Node> human;
    std::string direction;
  };

  void Swing(bool opening);

  std::vector<Visit> visits;
  std::string openedBy;
};

}  // namespace sorvane
