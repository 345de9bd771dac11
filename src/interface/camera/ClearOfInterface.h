#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace sorvane {

/// Keeps a sign in the shop, one that faces the camera, wholly on the screen and out from under the controls of the
/// interface, so that it can always be read and tapped while the place it stands for is in view. It slides as little
/// as it must from where it rests, across the screen.
class ClearOfInterface final : public Component {
 public:
  /// Half the sign's width and height across the screen, in its node's units.
  Vec2 halfSize{5, 5};
  /// It keeps below the row of the coin counter across the whole screen, not only clear of the counters.
  bool belowCounters = false;

  void OnStart() override;
  void OnLateFrame() override;

  /// How far a rectangle on the screen must move to lie inside `screen` and clear of every one of `areas`.
  static Vec2 WayOut(const Rect& sign, const std::vector<Rect>& areas, const Rect& screen);

 private:
  Vec3 rest;
};

}  // namespace sorvane
