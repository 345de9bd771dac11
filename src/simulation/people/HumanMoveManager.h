#pragma once

#include "engine/scene/Node.h"

namespace sorvane {

class Animator;
class Body;

/// Moves a person. Its owner hands it a velocity every frame; it turns the body and feeds the animator, whose root
/// motion does the walking. It also turns the head, and holds a box or a piece of clothing.
class HumanMoveManager final : public Component {
 public:
  /// Animator layers.
  static constexpr int pickingLayer = 1;
  static constexpr int rightHandLayer = 2;

  /// Customers and drivers are shrunk to this.
  static constexpr float personScale = 0.8F;

  /// Degrees a second for each radian between her facing and her way.
  float movingTurnSpeed = 360;
  float stationaryTurnSpeed = 180;
  float moveSpeedMultiplier = 1;
  float animSpeedMultiplier = 1;
  Ref<Node> rightHendCloth;

  bool lookAtPosition = false;         ///< She faces what `CreateRotation` chose.
  bool createdLookAtRotation = false;  ///< Owners clear it to get a new facing.
  bool finishRotation = false;

  Ref<Node> currentBox;
  Ref<Node> currentCloth;

  void OnCreate() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnRootMotion() override;
  void OnInverseKinematics() override;
  void OnAnimationEvent(std::string_view name) override;

  /// In the world; longer than 1 counts as 1.
  void Move(Vec3 move);
  /// Puts her on a point close by, where she stays until she is told to walk.
  void StandOn(const Vec3& point);

  /// What to face at the next stop: the point in front of the object or, "while wait", the object itself.
  void LookAtObject(const Ref<Node>& lookAt, bool turnHead);
  void LookAtObjectWhileWait(const Ref<Node>& lookAt, bool turnHead) { LookAtObject(lookAt, turnHead); }
  void CreateRotation();
  void CreateRotationWhileWait();

  void SetBox(const Ref<Node>& box, bool instantiate);
  void DeleteBox();

  /// Starts the picking animation, whose event `GetClothes` puts the piece into her hand.
  void SetCloth(const Ref<Node>& cloth, bool instantiate);
  void GetClothes();
  void ShowCloth(bool show);
  void RemoveClothesss();
  void ChangeLayerFromPickingToRightHand(bool change) { changeLayerFromPickToRight = change; }

  /// Keeps a thing in her right hand upright.
  void HangFromHand(Node& thing) const;

 private:
  void Turn(float turnAmount, float forwardAmount);
  void FaceToward(const Vec3& lookAtPos);
  void Jump(const Vec3& position, const Quat& rotation);
  void CatchUpFigure();
  void TurnHead();
  void ReachForBox();

  Ref<Animator> animator;
  Ref<Body> rigidbody;
  Ref<Node> lookAtGameObj;
  Quat toRatation = noRotation;
  float grabingBox = 0;
  float letGo = 1;
  bool rotateHead = false;
  bool changeLayerFromPickToRight = false;
  bool planted = false;
};

}  // namespace sorvane
