#pragma once

#include "engine/scene/Node.h"

namespace sorvane {

class CustomerManager;

/// Lets a customer spring up out of a shower of sparkles on the pavement, and vanish in another when she goes.
class Entrance final : public Component {
 public:
  void OnCreate() override;
  void OnStart() override { Sparkle(); }
  void OnLateFrame() override;

 private:
  void Sparkle() const;

  Ref<CustomerManager> customer;
  float age = 0;
  bool leaving = false;
};

}  // namespace sorvane
