#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace sorvane {

/// The light of a scene: a sun that shines along its node's +z, with the light of sky and ground around it. A camera
/// is lit by the first enabled sun on a layer that it sees, else by the first of all.
class Sun final : public Component {
 public:
  Color color = Color::Hex(0xFFF3DF);
  float intensity = 0.55F;

  /// What faces up, and down, receives from all around.
  Color skyColor = Color::Hex(0xC4C8DC);
  Color groundColor = Color::Hex(0xB09C9C);

  /// A second light without a shadow; it shines along `fillDirection`.
  Color fillColor = Colors::black;
  Vec3 fillDirection = worldForward;

  /// The part of the world that casts and receives shadows; none while it is empty. The tighter, the sharper.
  Bounds shadowBounds;

  /// Things fade into the haze between these distances from the camera.
  Color hazeColor = Colors::white;
  float hazeStart = 1e6F;
  float hazeEnd = 2e6F;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sorvane
