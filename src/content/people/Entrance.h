#pragma once

#include "engine/scene/Node.h"

namespace sorvane {

class CustomerManager;

/// Lets a customer spring up on the pavement when she comes, and shrink away there when she goes.
class Entrance final : public Component {
 public:
  void OnCreate() override;
  void OnLateFrame() override;

 private:
  Ref<CustomerManager> customer;
  float age = 0;
};

}  // namespace sorvane
