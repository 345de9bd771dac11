#pragma once

#include <vector>

#include "world/building/WallInspector.h"

namespace sorvane {

struct WallsForRoom {
  Ref<WallInspector> wallInspector;
};

/// Marks a node as a room, whose tiles are the children of its "Floor". It hides the room with its walls until the
/// saved shop or a purchase opens it.
class RoomInspector final : public Component {
 public:
  std::vector<WallsForRoom> listOfWallToPaint;

  RoomPtr room;

  /// The record, built when it is first asked for. Tiles are numbered in the order their rooms are built.
  const RoomPtr& Build();
};

}  // namespace sorvane
