#pragma once

#include <string>

#include "engine/base/Curve.h"
#include "engine/render/Camera.h"

namespace sorvane::Kestrova {

/// The camera that looks at the figure.
Ref<Camera> StageCamera();

/// Moves that camera between the whole figure and each part, keeps it aimed, and narrows it for accessories.
class CameraMenager final : public Component {
 public:
  static constexpr float startFOV = 65;
  static constexpr float endFOV = 42;

  /// Maps twice the frame's length to the share of the way that the camera moves.
  Curve animCurve;

  /// It shows one part, else the whole figure.
  bool moveIn = false;
  bool zoomIn = false;

  bool MovedOut() const { return !moveIn; }

  /// A key that is no view changes nothing.
  void SetEndPosition(const std::string& key);
  void ResetCameraPoistion();

  /// To the current part.
  void MoveCameraIn();
  void MoveCameraOut();
  void ZoomOut() { zoomIn = false; }

  /// Empty for a key that is no part.
  static Ref<Node> ReturnLookAtHolder(const std::string& key);

  void OnStart() override;
  void OnLateFrame() override;

 private:
  void MoveCamera();
  void LookAt();
  void Zoom() const;
  void SetMovedIn(bool in);

  Vec3 endPosition;
  Vec3 currentLookAt;
  bool shifting = false;
};

}  // namespace sorvane::Kestrova
