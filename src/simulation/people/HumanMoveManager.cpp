/*
 * Turns a wanted velocity into a facing and animator inputs, and takes the body's speed back from
 * the animation's root motion. The body snaps to a new pose when she stops, while the figure, its
 * first child, keeps its place on screen and glides after it. Owners call Move each frame, and
 * choose a facing with LookAtObject followed by CreateRotation before they set lookAtPosition.
 * Head, hands and whatever she holds are adjusted on top of the animation, from the box, cloth and
 * gaze set here.
 */
#include "simulation/people/HumanMoveManager.h"

#include "core/GlobalVariables.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/physics/Body.h"
#include "engine/scene/Time.h"
#include "world/Grid.h"
#include "world/building/House.h"

namespace sorvane {
namespace {

constexpr float inputDamping = 0.1F;
constexpr float facingTolerance = 5;

/// She is shown while she is less than this above or below the storey in view.
constexpr float storeyTolerance = 8;

/// She looks this far along the object's facing, since it may be the very spot that she stands on.
constexpr float gazeReach = 4;

constexpr float boxScale = 0.4F;
constexpr float clothScale = 0.9F;
constexpr float letGoSeconds = 0.5F;

// The share of the remaining way that each of these covers in a second.
constexpr float headTurnRate = 5;
constexpr float headReturnRate = 10;
constexpr float reachRate = 5;
constexpr float releaseRate = 0.1F;
constexpr float layerChangeRate = 1;
constexpr float catchUpRate = 12;

// Covers a share of what remains, so it starts fast and slows near the goal. From 0 towards 1 at
// rate 5, frames of 0.02 s give 0.1, then 0.19.
float Approach(float value, float target, float rate) { return Lerp(value, target, Time::frame * rate); }

void Reach(InverseKinematics::Arm& arm, const Node& grip, float weight) {
  arm.position = grip.Position();
  arm.rotation = grip.Rotation();
  arm.positionWeight = arm.rotationWeight = weight;
}

/// The reach fades slowly, so its goal is brought home to the hand; else she would grope for where the box was.
void Relax(InverseKinematics::Arm& arm, float weight, float letGo) {
  arm.positionWeight = arm.rotationWeight = weight;
  // Until a first box has been held the weight is exactly zero, and the goal has no pull worth
  // moving.
  if (weight == 0) return;
  arm.position = Lerp(arm.position, arm.hand->Position(), letGo);
  arm.rotation = Lerp(arm.rotation, arm.hand->Rotation(), letGo);
}

}  // namespace

void HumanMoveManager::OnCreate() {
  animator = node->Get<Animator>();
  rigidbody = node->Get<Body>();
}

// The storey check switches the figure and not the node itself, so this component goes on running
// while she is out of view.
void HumanMoveManager::OnFrame() {
  if (const std::shared_ptr<House>& house = GlobalVariables::house) {
    const float storey = static_cast<float>(house->currentFloor) * Grid::storeyHeight;
    node->Child(0)->SetActive(std::abs(node->Position().y - storey) < storeyTolerance);
  }
  CatchUpFigure();

  // Cross-fades from the picking layer to the right-hand layer. Clearing the flag only stops the
  // fade; the weights stay where they have got to.
  if (changeLayerFromPickToRight) {
    animator->SetLayerWeight(pickingLayer, Approach(animator->LayerWeight(pickingLayer), 0, layerChangeRate));
    animator->SetLayerWeight(rightHandLayer, Approach(animator->LayerWeight(rightHandLayer), 1, layerChangeRate));
  }
}

// The piece is a child of the hand and would tilt with it, so it is set upright again after the
// frame's other work.
void HumanMoveManager::OnLateFrame() {
  if (currentCloth) HangFromHand(*currentCloth);
}

void HumanMoveManager::Move(Vec3 move) {
  if (length(move) > 1) move = Normalized(move);
  // In her own axes z is ahead and x is to the side, so atan2(x, z) is the angle she has to turn:
  // 0 for straight ahead, about 1.57 for a quarter turn.
  const Vec3 local = Flattened(node->InverseTransformDirection(move));
  const bool moving = length(local) > 0;
  const float turnAmount = moving ? std::atan2(local.x, local.z) : 0;
  const float forwardAmount = local.z;
  // A real step frees her from the point StandOn fixed her to; a zero move leaves her planted.
  if (moving) planted = false;

  Turn(turnAmount, forwardAmount);
  animator->SetFloat("Forward", forwardAmount, inputDamping);
  animator->SetFloat("Turn", forwardAmount == 0 ? 0 : turnAmount, inputDamping);
  animator->speed = moving ? animSpeedMultiplier : 1;
}

// While she faces a chosen way the direction of movement is ignored, so an owner must clear
// lookAtPosition before walking on.
void HumanMoveManager::Turn(float turnAmount, float forwardAmount) {
  if (lookAtPosition) {
    if (node->Rotation() != toRatation) Jump(node->Position(), toRatation);
    finishRotation = AngleBetween(node->Rotation(), toRatation) <= facingTolerance;
  } else if (turnAmount != 0) {
    // Walking faster turns her faster. With 0.5 ahead the rate is 270, so an angle of 0.5 radians
    // turns her by 2.7 degrees in a frame of 0.02 s.
    node->Rotate({0, turnAmount * Lerp(stationaryTurnSpeed, movingTurnSpeed, forwardAmount) * Time::frame, 0});
  }
}

void HumanMoveManager::StandOn(const Vec3& point) {
  Jump(point, node->Rotation());
  rigidbody->velocity = {};
  // Keeps OnRootMotion from carrying her off the point while the walking animation fades out.
  planted = true;
}

/// The body takes its new pose at once. What is seen of her stays behind and catches up, so that nothing jerks.
void HumanMoveManager::Jump(const Vec3& position, const Quat& rotation) {
  Node& figure = *node->Child(0);
  // Both must be read before the body moves, because a child moves along with its parent. Written
  // back afterwards, they leave the figure with a local offset for CatchUpFigure to work off.
  const Vec3 seenAt = figure.Position();
  const Quat seenFacing = figure.Rotation();
  node->SetPosition(position);
  node->SetRotation(rotation);
  figure.SetPosition(seenAt);
  figure.SetRotation(seenFacing);
}

void HumanMoveManager::CatchUpFigure() {
  constexpr float closeEnough = 0.01F;
  Node& figure = *node->Child(0);
  if (figure.LocalPosition() == Vec3{} && figure.LocalRotation() == noRotation) return;

  // Shrinking by a share would leave a tiny remainder for long, so a small offset is set to
  // exactly zero. The exact comparison above depends on that to end the work.
  const bool there =
      length(figure.LocalPosition()) < closeEnough && AngleBetween(figure.LocalRotation(), noRotation) < 1;
  const float share = there ? 1 : Time::frame * catchUpRate;
  // At 0.02 s a frame the share is 0.24, so an offset of 0.5 shrinks to 0.38.
  figure.SetLocalPosition(there ? Vec3{} : figure.LocalPosition() * (1 - share));
  figure.SetLocalRotation(there ? noRotation : Lerp(figure.LocalRotation(), noRotation, share));
}

void HumanMoveManager::OnRootMotion() {
  // The root motion is the way covered in this frame, so dividing by the frame time makes it a
  // velocity: 0.02 in 0.02 s is 1 a second. Height is dropped, so animation cannot lift her.
  rigidbody->velocity = planted ? Vec3{} : Flattened(animator->RootMotion()) * moveSpeedMultiplier / Time::frame;
}

void HumanMoveManager::LookAtObject(const Ref<Node>& lookAt, bool turnHead) {
  lookAtGameObj = lookAt;
  rotateHead = turnHead;
}

void HumanMoveManager::CreateRotation() {
  // Adding the object's forward gives a direction even when the object is the very spot she stands
  // on.
  if (lookAtGameObj) FaceToward(lookAtGameObj->Position() + lookAtGameObj->Forward());
  createdLookAtRotation = true;
}

void HumanMoveManager::CreateRotationWhileWait() {
  // Needs an object that stands apart from her; one at her own position gives no direction.
  if (lookAtGameObj) FaceToward(lookAtGameObj->Position());
  createdLookAtRotation = true;
}

void HumanMoveManager::FaceToward(const Vec3& lookAtPos) {
  const Vec3 direction = Normalized(Flattened(lookAtPos - node->Position()));
  // A point straight above or below her has no direction on the floor, and she keeps the facing
  // she has.
  toRatation = direction == Vec3{} ? node->Rotation() : LookRotation(direction);
}

void HumanMoveManager::OnInverseKinematics() {
  TurnHead();
  ReachForBox();
}

void HumanMoveManager::TurnHead() {
  InverseKinematics& ik = animator->ik;
  if (rotateHead && lookAtGameObj) {
    ik.lookAtWeight = Approach(ik.lookAtWeight, 1, headTurnRate);
    ik.lookAtPosition = lookAtGameObj->Position() + lookAtGameObj->Forward() * gazeReach;
  } else {
    // The point she looked at is left alone while the weight fades, so her head eases back instead
    // of swinging to a new place.
    ik.lookAtWeight = Approach(ik.lookAtWeight, 0, headReturnRate);
  }
}

// With a cloth and no box neither branch runs, and the arms keep the weights and goals they had.
void HumanMoveManager::ReachForBox() {
  InverseKinematics& ik = animator->ik;
  if (currentBox) {
    grabingBox = Approach(grabingBox, 1, reachRate);
    letGo = 0;
    // The box must have nodes with both of these names, as the results are used without a check.
    Reach(ik.rightArm, *currentBox->Find("RHand"), grabingBox);
    Reach(ik.leftArm, *currentBox->Find("LHand"), grabingBox);
  } else if (!currentCloth) {
    grabingBox = Approach(grabingBox, 0, releaseRate);
    // Grows evenly from 0 to 1 in half a second, by 0.04 in a frame of 0.02 s. At 1 the goals lie
    // on the hands, so the weight that still lingers no longer pulls them away.
    letGo = MoveTowards(letGo, 1, Time::frame / letGoSeconds);
    Relax(ik.rightArm, grabingBox, letGo);
    Relax(ik.leftArm, grabingBox, letGo);
  }
}

// Takes the box over: even one that was not cloned is destroyed by the next DeleteBox or SetBox.
void HumanMoveManager::SetBox(const Ref<Node>& box, bool instantiate) {
  DeleteBox();
  currentBox = instantiate ? box->Clone() : box;
  currentBox->SetParent(node->Find("BoxPosition"), false);
  currentBox->SetLocalPosition({});
  currentBox->SetLocalRotation(noRotation);
  currentBox->SetLocalScale(Vec3{boxScale});
  currentBox->SetActive(true);
}

void HumanMoveManager::DeleteBox() {
  if (currentBox) currentBox->Destroy();
  currentBox = nullptr;
}

void HumanMoveManager::SetCloth(const Ref<Node>& cloth, bool instantiate) {
  currentCloth = instantiate ? cloth->Clone(rightHendCloth) : cloth;
  // A clone stays hidden until the animation's GetClothes event, so it does not show in her hand
  // before she has picked it.
  if (instantiate) currentCloth->SetActive(false);
  animator->SetBool("PickClothes", true);
}

void HumanMoveManager::GetClothes() {
  // The event can fire after the piece has been removed again.
  if (!currentCloth) return;
  currentCloth->SetParent(rightHendCloth, false);
  currentCloth->SetLocalPosition({});
  currentCloth->SetLocalScale(Vec3{clothScale});
  currentCloth->SetActive(true);
  HangFromHand(*currentCloth);
}

// Takes over the hand's heading but none of its tilt.
void HumanMoveManager::HangFromHand(Node& thing) const { thing.SetEuler({0, rightHendCloth->Euler().y, 0}); }

void HumanMoveManager::ShowCloth(bool show) {
  if (currentCloth) currentCloth->SetActive(show);
}

void HumanMoveManager::RemoveClothesss() {
  Log::Info("RemoveClothesss");
  if (currentCloth) currentCloth->Destroy();
  currentCloth = nullptr;
}

// The names must match the events in the animation clips; others are ignored.
void HumanMoveManager::OnAnimationEvent(std::string_view name) {
  if (name == "GetClothes") GetClothes();
  if (name == "RemoveClothesss") RemoveClothesss();
}

}  // namespace sorvane
