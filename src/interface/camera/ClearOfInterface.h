#pragma once

#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace sorvane {

/// Keeps a sign in the shop, one that faces the camera, wholly on the screen and out from under the controls of the
/// interface, so that it can always be read and tapped while the place it stands for is in view. It slides as little
/// as it must from where it rests, across the screen, and never onto another sign that shows: what the player sees on
/// top is then the only sign there. Where no clear place is left, it stays where it rests, under the control.
class ClearOfInterface final : public Component {
 public:
  /// Half the sign's width and height across the screen, in its node's units.
  Vec2 halfSize{5, 5};
  /// It keeps below the row of the coin counter across the whole screen, not only clear of the counters.
  bool belowCounters = false;

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

  /// It lies away from where it rests in this frame.
  bool Slid() const { return slid; }
  /// Where it rests, in its parent's space.
  const Vec3& Rest() const { return rest; }

  /// How far a rectangle on the screen must move to lie inside `screen` and clear of every one of `areas`.
  static Vec2 WayOut(const Rect& sign, const std::vector<Rect>& areas, const Rect& screen);
  /// The shortest way that also keeps clear of the rectangles of `signs`, or none where there is no such place near.
  static std::optional<Vec2> WayOut(const Rect& sign, const std::vector<Rect>& areas, const std::vector<Rect>& signs,
                                    const Rect& screen);

 private:
  /// Where the sign is seen in this frame, while the place it stands for is in view.
  struct Seen {
    Rect rect;
    Vec3 centre, right, up;
    float pixelsPerUnit = 0;
  };

  /// Every sign of the frame at once, so that each can keep clear of those already placed.
  static void PlaceAll();
  std::optional<Seen> Look() const;
  /// Some of its face is showing.
  bool Shows() const;
  void Slide(const Seen& seen, const Vec2& way);
  /// Where on `screen` it may lie.
  Rect Room(const Rect& screen) const;

  Vec3 rest;
  bool started = false;
  bool slid = false;
};

}  // namespace sorvane
