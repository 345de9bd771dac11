/*
 * Moves nodes, bodies and animated poses and checks the rays, trigger contacts and joint positions
 * that follow. The ray tests run no frames, while the trigger and animation tests run the engine
 * before they read results. Clips go into a state machine, which an animator on the body plays to
 * move the child. A listener collects contacts and clip events in one list, so comparing that list
 * also checks their order.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace sorvane {
namespace {

using testing::ElementsAre;

/// Writes down contacts and animation events, and follows its root motion.
struct Listener final : Component {
  std::vector<std::string> heard;

  void OnTriggerEnter(Collider& other) override { heard.push_back("+" + other.node->name); }
  void OnTriggerExit(Collider& other) override { heard.push_back("-" + other.node->name); }
  void OnAnimationEvent(std::string_view name) override { heard.emplace_back(name); }
  // The motion is added to the world position as it comes, so it must already be turned with the
  // body.
  void OnRootMotion() override { node->SetPosition(node->Position() + node->Get<Animator>()->RootMotion()); }
};

Ref<Node> Box(const std::string& name, const Vec3& at) {
  const Ref<Node> box = Scene::Root().AddChild(name, at);
  // Two units wide, so it reaches 1 from its centre each way.
  box->Add<BoxCollider>(Vec3{2});
  return box;
}

std::string HitAlongZ(float x, LayerMask layers = allLayers) {
  const std::optional<RayHit> hit = Physics::Raycast({{x, 0, -10}, worldForward}, layers);
  return hit ? hit->node->name : "nothing";
}

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, ARaySeesMovesMadeEarlierInTheFrame) {
  const Ref<Node> cart = Node::Create("Cart");
  const Ref<Node> box = Box("Box", {});
  box->SetParent(cart);
  EXPECT_EQ(HitAlongZ(0), "Box");

  for (const float x : {10.0F, 20.0F}) {
    // No frame runs between the move and the rays, so a query must pick up the parent's new place
    // by itself.
    cart->SetPosition({x, 0, 0});
    EXPECT_EQ(HitAlongZ(x - 10), "nothing");
    EXPECT_EQ(HitAlongZ(x), "Box");
  }
  // The box now spans x 15 to 25; after the quarter turn below it spans 19 to 21, with its front
  // at z = -5.
  cart->SetLocalScale({5, 1, 1});
  EXPECT_EQ(HitAlongZ(24), "Box");
  cart->SetEuler({0, 90, 0});
  EXPECT_EQ(HitAlongZ(24), "nothing");
  const RayHit hit = Physics::Raycast({{20, 0, -10}, worldForward}).value();
  EXPECT_THAT(hit.point, IsNear(Vec3{20, 0, -5}));
  EXPECT_THAT(hit.normal, IsNear(-worldForward));
}

TEST_F(PhysicsTest, ARayHitsTheNearestRunningColliderOfItsLayers) {
  const Ref<Node> far = Box("Far", {0, 0, 10});
  const Ref<Node> middle = Box("Middle", {0, 0, 5});
  const Ref<Node> near = Box("Near", {});
  near->Get<Collider>()->SetTrigger(true);
  far->SetLayer(31);
  EXPECT_EQ(HitAlongZ(0), "Near");
  EXPECT_EQ(HitAlongZ(0, MaskOf(31)), "Far");
  // This ray starts inside Near, which it must skip. The line checked next ends at z = -2, short
  // of Near's front at -1.
  EXPECT_EQ(Physics::Raycast({{}, worldForward})->node, middle);
  EXPECT_FALSE(Physics::Linecast({0, 0, -10}, {0, 0, -2}));

  near->SetActive(false);
  middle->Get<Collider>()->SetEnabled(false);
  EXPECT_EQ(HitAlongZ(0), "Far");
  far->DestroyNow();
  EXPECT_EQ(HitAlongZ(0), "nothing");
}

TEST_F(PhysicsTest, WhateverWalksOutOrVanishesLeavesATrigger) {
  const Ref<Node> door = Box("Door", {});
  door->Get<Collider>()->SetTrigger(true);
  const Ref<Listener> listener = door->Add<Listener>();
  Box("Scenery", {});

  // Walks from x = -5 to 5 and overlaps the door while its centre is between -2 and 2. Scenery
  // overlaps too but has no body, so it is not heard.
  Box("Walker", {-5, 0, 0})->Add<Body>()->velocity = {10, 0, 0};
  engine.RunFor(1);
  const Ref<Node> hidden = Box("Hidden", {})->Add<Body>()->node;
  Frames(2);
  const Ref<Node> gone = Box("Gone", {})->Add<Body>()->node;
  Frames(2);
  hidden->SetActive(false);
  gone->Destroy();
  Frames(2);
  EXPECT_THAT(listener->heard, ElementsAre("+Walker", "-Walker", "+Hidden", "+Gone", "-Hidden", "-Gone"));
}

class AnimationTest : public EngineTest {
 protected:
  /// Holds the child at that height.
  static ClipPtr Holding(float height, bool loops = true) {
    const ClipPtr clip = AnimationClip::Make("Hold", 1, loops);
    clip->Position("Child", {{0, {0, height, 0}}});
    return clip;
  }

  float Height() const { return child->LocalPosition().y; }

  StateMachinePtr machine = StateMachine::Make();
  Ref<Node> body = Node::Create("Body");
  Ref<Node> child = body->AddChild("Child");
  Ref<Listener> listener = body->Add<Listener>();
};

TEST_F(AnimationTest, ATriggerIsUsedOnceAndFadesToItsState) {
  const ClipPtr jump = Holding(10, false);
  jump->Event(0, "leave").Event(1, "land");
  machine->AddTrigger("Jump");
  machine->Base().AddState("Stand", Holding(0));
  machine->Base().AddState("Jump", jump);
  machine->Base().AddTransition("Stand", "Jump").When("Jump").Fade(0.5F);
  machine->Base().AddTransition("Jump", "Stand").After();
  const Ref<Animator> animator = body->Add<Animator>(machine);

  animator->SetTrigger("Unknown");
  animator->SetTrigger("Jump");
  // Half of the 0.5 fade from height 0 to 10 gives 5.
  engine.RunFor(0.25F);
  EXPECT_NEAR(Height(), 5, 0.7F);
  // A trigger that stayed set would start a second jump and repeat the events.
  engine.RunFor(3);
  EXPECT_EQ(animator->CurrentStateName(), "Stand");
  EXPECT_EQ(Height(), 0);
  EXPECT_THAT(listener->heard, ElementsAre("leave", "land"));
}

TEST_F(AnimationTest, ABlendMixesPoseAndRootMotionAndALayerOverridesByItsWeight) {
  const ClipPtr walk = Holding(4);
  walk->rootVelocity = {0, 0, 6};
  machine->AddFloat("Speed", 0.5F);
  machine->Base().AddBlend("Move", "Speed", {{0, Holding(0)}, {1, walk}});
  machine->AddLayer(0).AddState("Raise", Holding(10));
  const Ref<Animator> animator = body->Add<Animator>(machine);
  body->SetEuler({0, 90, 0});

  engine.RunFor(1);
  // Speed 0.5 lies halfway: height (0 + 4) / 2 = 2 and velocity (0 + 6) / 2 = 3, which the quarter
  // turn points along x.
  EXPECT_FLOAT_EQ(Height(), 2);
  EXPECT_THAT(body->Position(), IsWithin(0.06F, Vec3{3, 0, 0}));
  animator->SetLayerWeight(1, 0.5F);
  Frames(5);
  // The layer overrides: 2 + (10 - 2) * 0.5 = 6, where adding would give 7.
  EXPECT_FLOAT_EQ(Height(), 6);
}

TEST_F(AnimationTest, AHandReachesItsGoalAndLetsGoAgain) {
  InverseKinematics::Arm& arm = body->Add<Animator>(StateMachine::Playing(Holding(0)))->ik.rightArm;
  arm.upper = child;
  arm.lower = child->AddChild("Elbow", {0, -2, 0});
  arm.hand = arm.lower->AddChild("Hand", {0, -2, 0});
  // About 2.45 from the shoulder, within the arm's reach of 4, so the elbow has to bend.
  arm.position = {1, -1, 2};
  arm.positionWeight = 1;
  Frames(2);
  EXPECT_THAT(arm.hand->Position(), IsWithin(0.01F, arm.position));
  arm.positionWeight = 0;
  Frames();
  EXPECT_THAT(arm.hand->Position(), IsNear(Vec3{0, -4, 0}));
}

}  // namespace
}  // namespace sorvane
