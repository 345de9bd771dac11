#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Curve.h"

namespace sorvane {

class AnimationClip;
using ClipPtr = std::shared_ptr<AnimationClip>;

/// What a track can drive.
enum class Animated {
  Position,
  Rotation,
  Scale,
  AnchoredPosition,  ///< Of the node's `UiRect`.
  Tint,              ///< The colour of its `Graphic` or `Label3D`, else "_Color" of its renderer's own material.
  Opacity,           ///< Of its `CanvasGroup`, else the alpha of its tint.
  Fill,              ///< Of its `Image`.
  Active,
};

/// Curves for the nodes at and below the one that plays it. Paths are as for `Node::Find` ("" is that node itself) and
/// times are seconds. The setters chain.
class AnimationClip {
 public:
  struct Track {
    std::string path;
    Animated property = Animated::Position;
    CurveOf<Vec4> curve;
    bool euler = false;  ///< A rotation whose keys are angles.

    /// A rotation comes as a quaternion's x, y, z and w.
    Vec4 Evaluate(float time) const;
  };

  struct TimedEvent {
    float time = 0;
    std::string name;
  };

  std::string name;
  float length = 1;
  bool loops = false;

  /// How fast the clip carries its body along, in the body's own units a second.
  Vec3 rootVelocity;

  std::vector<Track> tracks;
  std::vector<TimedEvent> events;

  static ClipPtr Make(std::string name, float length, bool loops = false);

  AnimationClip& Position(std::string path, const CurveOf<Vec3>& keys);
  AnimationClip& Rotation(std::string path, const CurveOf<Quat>& keys);
  /// Interpolates the angles, so it can spin and overshoot.
  AnimationClip& Euler(std::string path, const CurveOf<Vec3>& keys);
  AnimationClip& Scale(std::string path, const CurveOf<Vec3>& keys);
  AnimationClip& UniformScale(std::string path, const Curve& keys);
  AnimationClip& AnchoredPosition(std::string path, const CurveOf<Vec2>& keys);
  AnimationClip& Tint(std::string path, const CurveOf<Color>& keys);
  AnimationClip& Opacity(std::string path, const Curve& keys);
  AnimationClip& Fill(std::string path, const Curve& keys);
  /// Switches at each key. Not for the playing node itself: let an event deactivate that.
  AnimationClip& Active(std::string path, const std::vector<Key<bool>>& keys);

  /// Reaches `Component::OnAnimationEvent` on the playing node.
  AnimationClip& Event(float time, std::string eventName);

  /// Seconds into the clip, once it has played that many lengths.
  float TimeAt(float normalizedTime) const;

  /// Adds the events after one normalized time and up to another.
  void CollectEvents(float from, float to, std::vector<std::string>& names) const;
};

}  // namespace sorvane
