#pragma once

#include <optional>
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace sorvane::Kestrova {

/// Turns the figure and tilts the camera by dragging, turns her to show a part or the selected accessory, and opens the
/// cards of a part that is tapped.
class RotationOfModel final : public Component {
 public:
  static constexpr float lowestPitch = 6;

  /// The turn to the selected accessory is under way.
  bool rotateToFocusAcc = false;
  /// An accessory is gliding back.
  bool disableRotateForAcc = false;
  /// The copy menu is up.
  bool disableBothRotations = false;
  /// The tilt is easing back to its lowest.
  bool enableHorisontalRotate = false;

  /// Starts the turn to a view's angle.
  void SetAngleForRotation(const std::string& key);
  /// Puts her at that yaw at once.
  void SetAngleForRotation(float angle);
  void RotateDress();
  void RotateModelToCurrentAccessories();
  void ResotreHorisontalRotation() { enableHorisontalRotate = true; }

  // Back to how the scene began.
  void ResetRotateOfModel() const;
  void ResetPostionOfCamera() const;
  void ResetRotaionOfCamera() const;

  void OnCreate() override;
  void OnFrame() override;

 private:
  void EaseTilt();
  void RotateModelHolder();
  void RotateModelHolderAcc();
  void OpenTappedPart() const;
  void Drag();

  std::optional<Quat> angleOfModel;  ///< While the turn to it is under way.
  Quat angleToFocusAccessories = noRotation;

  /// Where the press on the stage began or last turned her; nothing for a press on the interface.
  std::optional<Vec2> lastPositionOfMouse;
  bool turnedByDrag = false;

  Vec3 startRotationOfRotationHolder;
  Vec3 positionOfCamera;
  Vec3 rotaionOfCamera;
};

}  // namespace sorvane::Kestrova
