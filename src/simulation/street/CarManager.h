#pragma once

#include "engine/scene/Node.h"

namespace sorvane {

/// A passing car. At the end of its path it asks for the next one and vanishes.
class CarManager final : public Component {
 public:
  void SetPath(const Ref<Node>& newPath);
  void OnFrame() override;

 private:
  Ref<Node> path;
  Ref<Node> endPos;
};

}  // namespace sorvane
