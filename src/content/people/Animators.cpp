/*
 * Builds the state machines that move shoppers, the driver and mannequins. Poses are set at key
 * times, or computed by Gait for walking, and recorded into clips. For shoppers and the driver the
 * base layer moves the whole body, while the layers for picking and then carrying move just the
 * right arm, so she can hold something as she walks. Some clips also send named events, by which
 * the motion tells other code when a dress or a box changes hands.
 */
#include "content/people/Animators.h"

#include "content/people/Gait.h"
#include "content/people/Profile.h"
#include "engine/animation/Animator.h"

namespace sorvane {
namespace {

const std::string model = "Model/";

/// Body units a second at a "Forward" of 1.
constexpr float topSpeed = 15 / 0.7F;
/// She stands while "Forward" is nearer to 0 than this.
constexpr float standingStill = 0.04F;

// In each of these come the wrist's place, the direction of the elbow and the turn of the hand.
constexpr ArmPose atRack{{1.9F, 14.2F, 4}, {0.6F, -1, 0}, {0, 0, 0}};
constexpr ArmPose holdingDress{{3.55F, 12.9F, 2.1F}, {0, -1, -0.4F}, {22, 0, 0}};
constexpr ArmPose holdingBag{{4, 11, 1.2F}, {-0.4F, -1, -0.6F}, {-12, 0, 0}};

using Keys = std::vector<Key<Pose>>;

// The last key gives the clip its length, so the list must not be empty. An empty holder means
// that the bones are found from the animator's own node.
ClipPtr Keyed(std::string name, const Keys& keys, bool loops, const std::string& holder = model) {
  ClipPtr clip = AnimationClip::Make(std::move(name), keys.back().time, loops);
  Record(*clip, holder, [&keys](float time) { return PoseAt(keys, time); });
  return clip;
}

/// Moves only the right arm.
ClipPtr Gesture(std::string name, const std::vector<Key<ArmPose>>& arm, bool loops = false) {
  // Recording just these bones leaves the rest of the body to the base layer. The fields of Pose
  // that are not set here would otherwise overwrite the walk.
  constexpr std::array bones = {Bone::RightUpperArm, Bone::RightForearm, Bone::RightWrist};
  Keys keys;
  for (const auto& key : arm) keys.push_back({key.time, {.rightArm = key.value}});
  ClipPtr clip = AnimationClip::Make(std::move(name), keys.back().time, loops);
  const auto motion = [&keys](float time) { return PoseAt(keys, time); };
  Record(*clip, model, motion, bones);
  return clip;
}

ArmPose Nudged(ArmPose arm, const Vec3& offset, const Vec3& hand = {}) {
  return {arm.wrist + offset, arm.elbowToward, arm.hand + hand};
}

Pose Glancing(Pose pose, float yaw) {
  pose.head.y = yaw;
  pose.chest += Vec3{-1.5F, yaw / 5, 0};
  pose.leftArm.wrist.z += 0.2F;
  pose.rightArm.wrist.z += 0.2F;
  return pose;
}

ClipPtr Idle() {
  const Pose right = Gait::Standing(1);
  const Pose left = Gait::Standing(-1);
  // The first and last keys are the same pose, so the loop closes without a jump.
  return Keyed("Idle",
               {{0, right},
                {1.6F, Glancing(right, 14)},
                {2.8F, right},
                {4.2F, left},
                {5.8F, Glancing(left, -14)},
                {7, left},
                {8.4F, right}},
               true);
}

StateMachine::BlendPoint Walk(float forward, float seconds) {
  const ClipPtr clip = AnimationClip::Make("Walk", seconds, true);
  // The root's speed and the stride must come from one number, or the feet would slide. At a
  // forward of 0.5 it is about 10.7 units a second, which over 0.8 seconds makes a cycle of about
  // 8.6 units.
  const float speed = forward * topSpeed;
  clip->rootVelocity = worldForward * speed;
  Record(*clip, model, [=](float time) { return Gait::Walking(time / seconds, speed * seconds); });
  return {forward, clip};
}

void AddLocomotion(StateMachine& machine) {
  machine.AddFloat("Forward");
  machine.AddFloat("Turn");
  StateMachine::Layer& base = machine.Base();
  base.AddState("Idle", Idle());
  base.AddBlend(
      "Walk", "Forward",
      {Walk(0, 0.8F), Walk(0.25F, 0.8F), Walk(0.5F, 0.8F), Walk(0.7F, 0.78F), Walk(0.85F, 0.7F), Walk(1, 0.62F)});
  base.AddTransition("Idle", "Walk").WhenAbove("Forward", standingStill).Fade(0.12F);
  // With her goal behind her she steps on the spot while she turns.
  base.AddTransition("Idle", "Walk").WhenBelow("Forward", -standingStill).Fade(0.12F);
  // Conditions on one transition must hold together, so this asks for a "Forward" between -0.04
  // and 0.04; the two transitions above are alternatives.
  base.AddTransition("Walk", "Idle")
      .WhenAbove("Forward", -standingStill)
      .WhenBelow("Forward", standingStill)
      .Fade(0.25F);
}

void AddPicking(StateMachine& machine) {
  machine.AddBool("StartPicking");
  machine.AddBool("PickClothes");
  const ArmPose unhooking = Nudged(atRack, {0.2F, 0.7F, -0.2F});
  const ClipPtr pick = Gesture("Pick", {{0, atRack}, {0.35F, atRack}, {0.6F, unhooking}, {1.15F, holdingDress}});
  // The dress is taken while the wrist is still at the rack, and the finish is told 0.05 seconds
  // before the clip ends. Event names are plain text and must match their receivers letter for
  // letter.
  pick->Event(0.35F, "GetClothes").Event(1.1F, "FinishPicking");
  const ClipPtr putBack = Gesture("PutBack", {{0, holdingDress}, {0.45F, unhooking}, {0.7F, atRack}, {1.2F, {}}});
  putBack->Event(0.7F, "RemoveClothesss").Event(1.15F, "FinishPicking");
  const ArmPose leafing = Nudged(atRack, {1.1F, -0.1F, -0.3F}, {0, 30, 0});
  const ArmPose drawnBack = Nudged(atRack, {0.2F, -0.5F, -0.9F}, {0, -15, 0});

  StateMachine::Layer& layer = machine.AddLayer(0);
  layer.AddState("Rest");
  // Nobody else clears the flag, and she must not go on browsing as she walks away.
  layer.AddState("Browse", Gesture("Browse", {{0, atRack}, {0.45F, leafing}, {0.85F, drawnBack}, {1.2F, atRack}}, true))
      .onUpdate = [](Animator& animator) { animator.SetBool("StartPicking", false); };
  layer.AddState("Pick", pick);
  layer.AddState("Hold", Gesture("Hold", {{0, holdingDress}, {1, holdingDress}}, true));
  layer.AddState("PutBack", putBack);
  // "PickClothes" is held, not pulsed: while it is true she picks and holds, and when it turns
  // false she puts back. If that happens during Pick, the clip still plays out and passes through
  // Hold first, so its events are not skipped.
  layer.AddTransition("Rest", "Pick").When("PickClothes").Fade(0.3F);
  layer.AddTransition("Rest", "Browse").When("StartPicking").Fade(0.35F);
  layer.AddTransition("Browse", "Pick").When("PickClothes").Fade(0.2F);
  // A slight movement does not end the browsing; "Forward" must rise above 0.2.
  layer.AddTransition("Browse", "Rest").After(0.3F).WhenAbove("Forward", 0.2F).Fade(0.3F);
  layer.AddTransition("Pick", "Hold").After();
  layer.AddTransition("Hold", "PutBack").When("PickClothes", false).Fade(0.1F);
  layer.AddTransition("PutBack", "Rest").After().Fade(0.2F);
}

void AddCarrying(StateMachine& machine) {
  const ArmPose swung = Nudged(holdingBag, {0, 0.12F, 0.3F});
  machine.AddLayer(0).AddState("Carry", Gesture("Carry", {{0, holdingBag}, {0.4F, swung}, {0.8F, holdingBag}}, true));
}

Pose Seated() {
  constexpr ArmPose onWheel{{1.3F, 12.6F, 3.8F}, {0.5F, -1, 0}, {-20, 0, 0}};
  constexpr FootPose onPedal{{0.7F, 4.5F, 4.6F}, {-15, 0, 0}};
  // Both sides share one pose, as x counts outward from the middle on either side.
  return {.shift = {0, -1.3F, 0}, .leftArm = onWheel, .rightArm = onWheel, .leftFoot = onPedal, .rightFoot = onPedal};
}

/// She turns to the door and hops down. The clip carries her evenly, so the poses make up for it.
ClipPtr LeavingCab() {
  constexpr float seconds = 1.5F;
  constexpr float across = 11;
  Pose turned = Seated();
  turned.hips.y = turned.chest.y = turned.head.y = 55;
  turned.chest.x = 14;
  // The negative x takes the left ankle across the middle, so both feet are on the door's side.
  turned.leftFoot.ankle = {-2.6F, 4.5F, 2.9F};
  turned.rightFoot.ankle = {3.4F, 4.5F, 1.9F};
  turned.leftArm = turned.rightArm = {};
  constexpr ArmPose balancing{{4.8F, 11.4F, 0.8F}};
  Pose crouched{.shift = {0, -1.2F, -0.5F}, .hips = {10, 25, 0}, .chest = {16, 30, 0}, .head = {0, 40, 0}};
  crouched.leftArm = crouched.rightArm = balancing;
  const Keys keys = {{0, Seated()},
                     {0.4F, turned},
                     {0.8F, crouched.Moved({0, 2, 0})},
                     {1.05F, crouched},
                     {seconds, Gait::Standing(1)}};

  ClipPtr clip = AnimationClip::Make("ExitTruck", seconds);
  clip->rootVelocity = worldRight * (across / seconds);
  // The root moves evenly at 11 / 1.5, about 7.3 units a second, and the shift added to each pose
  // turns that into a smooth hop. At 0.25 seconds the root has gone 1.83 and the pose is held back
  // by as much; at 1.05 the pose is 3.3 ahead of the root; at the end the shift is zero.
  Record(*clip, model, [&keys](float time) {
    return PoseAt(keys, time).Moved(worldRight * (across * (SmoothStep(0.25F, 1.05F, time) - time / seconds)));
  });
  // The event comes just inside the clip, before the change to Idle.
  clip->Event(seconds - 0.02F, "MoveToStartPosition");
  return clip;
}

ClipPtr Unloading() {
  constexpr ArmPose reaching{{2, 13.4F, 4.2F}, {0.6F, -1, 0}, {}};
  const Pose leaning{.shift = {0, -0.35F, -0.3F},
                     .hips = {12, 0, 0},
                     .chest = {22, 0, 0},
                     .head = {10, 0, 0},
                     .leftArm = reaching,
                     .rightArm = reaching};
  const Pose lifting{.shift = {0, -0.2F, 0}, .chest = {-7, 0, 0}, .leftArm = reaching, .rightArm = reaching};
  ClipPtr clip = Keyed("RemoveOrder",
                       {{0, Gait::Standing(0)}, {0.7F, leaning}, {1.2F, lifting}, {1.5F, Gait::Standing(0)}}, false);
  // The box is taken just after she has leant in, at 0.7, and set down just before she is upright
  // again, at 1.5.
  clip->Event(0.75F, "GetBoxFromTruck").Event(1.45F, "SetBoxToFreeStoragePlace");
  return clip;
}

}  // namespace

StateMachinePtr ShopperMachine() {
  StateMachinePtr machine = StateMachine::Make();
  AddLocomotion(*machine);
  AddPicking(*machine);
  AddCarrying(*machine);
  return machine;
}

StateMachinePtr DriverMachine() {
  StateMachinePtr machine = StateMachine::Make();
  machine->AddTrigger("ExitTruck");
  machine->AddTrigger("RemoveOrder");
  StateMachine::Layer& base = machine->Base();
  base.AddState("Drive",
                Keyed("Drive", {{0, Seated()}, {0.3F, Seated().Moved({0, 0.08F, 0})}, {0.6F, Seated()}}, true));
  base.AddState("ExitTruck", LeavingCab());
  base.AddState("RemoveOrder", Unloading());
  base.AddTransition("Drive", "ExitTruck").When("ExitTruck");
  // "Idle" does not exist until AddLocomotion adds it below. The transitions name it as text, so
  // that call must stay.
  base.AddTransition("ExitTruck", "Idle").After();
  base.AddTransitionFromAny("RemoveOrder").When("RemoveOrder").Fade(0.2F);
  base.AddTransition("RemoveOrder", "Idle").After().Fade(0.15F);
  AddLocomotion(*machine);
  AddPicking(*machine);
  AddCarrying(*machine);
  return machine;
}

StateMachinePtr MannequinMachine() {
  Pose proud = Glancing(Gait::Standing(1), -22);
  proud.rightArm = Gait::handOnHip;
  Pose presenting = Glancing(Gait::Standing(-1), 20);
  presenting.leftArm = Gait::handOnHip;
  presenting.rightArm = {{3.7F, 12.6F, 1.5F}, {0, -1, -0.3F}, {0, 35, -60}};
  Pose twirling = Gait::Standing(0.5F);
  twirling.leftArm = twirling.rightArm = {{3.7F, 9.9F, 0.3F}, {-0.6F, -0.4F, -1}, {0, 42, 0}};
  // Each pose is keyed twice to hold it, for 4, 4 and 3.5 seconds, with 1.5 seconds to move to the
  // next. The last key repeats the first pose for the loop.
  const Keys keys = {{0, proud},     {4, proud},        {5.5F, presenting}, {9.5F, presenting},
                     {11, twirling}, {14.5F, twirling}, {16, proud}};
  return StateMachine::Playing(Keyed("Pose", keys, true, ""));
}

}  // namespace sorvane
