#pragma once

#include "world/building/WallCellInspector.h"

namespace sorvane {

/// Marks a node as a wall, made of its children that carry a `WallCellInspector`.
class WallInspector final : public Component {
 public:
  bool wallForDisable = false;
  Ref<WallCellInspector> startPole;
  Ref<WallCellInspector> endPole;

  WallPtr wall;

  /// The record, built when it is first asked for.
  const WallPtr& Build();

  void OnCreate() override { Build(); }
};

}  // namespace sorvane
