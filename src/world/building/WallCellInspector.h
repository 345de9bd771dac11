#pragma once

#include "engine/scene/Component.h"
#include "world/Records.h"

namespace sorvane {

/// Marks a node as a wall cell or a pole. The node has the children "wallCell" and "base".
class WallCellInspector final : public Component {
 public:
  bool isPole = false;

  WallCellPtr cell;
  char currentDirrection = '\0';

  /// The record, built when it is first asked for.
  const WallCellPtr& Build();

  void OnCreate() override { Build(); }
};

}  // namespace sorvane
