#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/base/Curve.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"

namespace sorvane {

class Animator;
class Renderer;

/// Owns the view of the shop: "CameraHolder" stands on the floor and turns, and its child "MainCamera" looks at it from
/// behind and above. Being created, it also fills `SC`.
class CameraManager final : public Component {
 public:
  // Set in the scene.
  Ref<Camera> cameraEditHuman;
  Ref<Camera> canvasCamera;  ///< Empty for a canvas that is drawn over the screen.
  Ref<Node> coinsHolder;     ///< The counters of the interface.
  Ref<Node> expHolder;
  Ref<Node> endHolderForCoins;  ///< Where flying rewards end: in the world, in front of those counters.
  Ref<Node> endHolderForExp;
  Ref<Node> clouds;
  Ref<Animator> transitionAnim;
  Curve startLearp{{0, 0}, {1, 1, Ease::InOut}};

  // Found at the start.
  Ref<Node> cameraHolder;
  Ref<Camera> mainCamera;

  // Tuning.
  float moveSpeed = 220;
  float zoomSpeed = 0.1F;
  float rotationSpeed = 0.09F;
  float minZoom = 19;  ///< Fields of view.
  float maxZoom = 60;
  Vec3 startCameraPos{0, 7, -10};  ///< The near and the far view, in the holder's space.
  Vec3 endCameraPos{0, 15, -20};
  Vec3 endPos{0, 7, -10};  ///< Where the fly-in ends.
  Vec3 endRot{35, 0, 0};
  float duratonOfStartLerp = 3;
  float durationLookFromTop = 1;

  // What the view is doing.
  bool zooming = false;
  bool rotateing = false;
  bool moveing = false;
  bool moveCamera = true;  ///< Cleared while the editor drags something.
  bool lookFromTop = false;
  bool signsPutAway = false;  ///< The signs over tills and racks wait until the top view is left.
  bool finishFocus = true;    ///< The turn into or out of the top view has ended.
  bool finishStartLerpingPos = false;
  bool finishStartLerpingRot = false;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  // The top view and the storeys.
  static bool SignsPutAway();

  /// Toggles the top view, whatever `look` says.
  void LookFromTop(bool look);
  void LookFromTopBackBtn(bool look);
  /// Does nothing outside the top view.
  void LeaveTopView();
  /// One step of the turn into or out of it.
  void RotateEdit();
  void LookRoof(bool top);
  void SetHeightOfCameraHolderForFloor();

  // Glides.

  void SetPositionToFocus(const Vec3& point);
  /// To the first cash register, for as long as the tutorial runs.
  void LerpCameraHolderTo();

  /// Moves to the shop girl or back, as her `editHuman` says; false moves nothing.
  void LerpPosRotZoomToHuman(bool lerp);
  void FinishLearping();

  /// What lies under the pointer on those layers.
  std::optional<RayHit> PointAt(LayerMask layers) const;
  /// Through the middle of the view: of the screen, or of the part that the furnishing lists leave free.
  Ray CenterRay() const;
  Vec2 ViewCentre() const;

  /// A point on the ray through a screen point, the farther out the closer the zoom.
  Vec3 GetWorldPositionOnPlane(const Vec2& screenPoint) const;

  /// Whether the pan's ray meets the floor, or a roof close by.
  bool HitFloor();
  bool HitRoof();

  /// What a camera sees up close, in its own space.
  static MeshPtr GenerateFrustumMesh(const Camera& camera);

 private:
  enum HumanMove : std::size_t { holderMove, zoomMove, offsetMove, lookAtMove, moveCount };

  void FillRegistry() const;
  void CalculateCoinsHolderPosition() const;
  void SteerByGestures();
  void AimAtHolder() const;
  void ComposeAbovePanels() const;
  void ApplyZoomRule();
  /// 0 at the widest view, 1 at the closest.
  float Closeness() const;
  void SwitchTopView(bool top, bool look);
  void FocusElement();

  void PitchZoom();
  void Rotate();
  void FollowTwist(const std::array<Vec2, 2>& fingers);
  void Move();
  /// Whether the pointer has moved far enough for a step.
  bool FollowDrag();
  void StopPan();
  Ray PanRay(float factor) const;

  Routine LerpMainCameraToStartPos();
  void SetStartPositionOfCameraHolder() const;
  Routine Fly(Vec3 from, Vec3 to, void (Node::*set)(const Vec3&));
  Routine LerpToStartPos();
  Routine LeroToStartRot();

  Routine LerpPosToHumanCorutine();
  Routine LerpZoomToHuman();
  Routine LerpCameraPosToHuman();
  Routine LerpLookAtToHumanCorutine();
  void EndMove(std::size_t move);
  void LerpRotationToHuman();
  void TurnAroundHuman();

  Routine FindElementToDisable();
  void HideWhatBlocksTheView();
  void Hide(const RayHit& blocker);
  void FindAllEnabledMeshRenderers(const Ref<Node>& root);
  void RestoreHidden();

  Vec3 currentCameraPos = startCameraPos;
  float currentFieldOfView = 0;
  Vec3 rotationBeforeEdit;
  float tmpTimeLookFromTop = 0;
  std::optional<Vec3> positionToFocus;
  std::optional<Vec3> cashRegisterPos;

  Vec2 lastMousePosition;
  Vec2 previousMousePosition;
  Vec3 deltaPosition;
  float deltaRotate = 0;
  float deltaZoom = 0;
  Vec2 ceneterTouch;
  std::array<Vec2, 2> prevTuchPositions;
  bool intitRotate = true;
  RayHit hit;

  bool lerpToHuman = false;
  bool finishLerpToHuman = false;
  std::array<RoutineHandle, moveCount> moves;
  std::array<bool, moveCount> finishedMoves{true, true, true, true};

  RoutineHandle hiding;
  std::vector<Ref<Renderer>> listOfDisabledMeshes;
  std::vector<Ref<Collider>> listOfDisabledColliders;
  std::vector<Ref<Node>> listOfDisabledObjects;
};

}  // namespace sorvane
