#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "interface/camera/CameraManager.h"
#include "simulation/customers/CustomersManager.h"
#include "simulation/people/HumanManager.h"
#include "simulation/racks/RackManager.h"
#include "simulation/storage/StorageManager.h"
#include "support/FurnishingTest.h"

namespace sorvane {
namespace {

class ShopCamera : public FurnishingTest {
 protected:
  void SetUp() override { Open(); }

  static CameraManager& Rig() { return *SC::cameraManager; }
  static Node& Holder() { return *Rig().cameraHolder; }
  static Vec2 OnScreen(const Vec3& point) { return Rig().mainCamera->WorldToScreen(point); }
};

TEST_F(ShopCamera, TheShopFollowsADragAndNeverLeavesItsFloor) {
  const Vec3 grabbed = Holder().Position();
  const Vec2 middle = Screen::Size() / 2.0F;
  driver->Drag(middle, middle + Vec2{150, 0}, 0.5F);
  EXPECT_THAT(OnScreen(grabbed), IsWithin(40, middle + Vec2{150, 0}));

  for (int fling = 0; fling < 6; ++fling) driver->Drag(middle, middle + Vec2{400, 0}, 0.3F);
  Wait(2);
  EXPECT_TRUE(Physics::Raycast({Holder().Position() + Vec3{5, 1, 0}, -worldUp}, GlobalVariables::layerFloor));
  const Vec3 atTheEdge = Holder().Position();
  driver->Drag(middle, middle - Vec2{150, 0}, 0.5F);
  EXPECT_GT(distance(Holder().Position(), atTheEdge), 10);
}

TEST_F(ShopCamera, TheWheelZoomsBetweenTheLimitsWithoutTurningOrPanning) {
  const Mat4 pose = Holder().LocalToWorld();
  Drive("wheel 1\nwait 1");
  EXPECT_THAT(Rig().mainCamera->fieldOfView, testing::AllOf(testing::Gt(52), testing::Lt(58)));
  Drive("wheel 30\nwait 1");
  EXPECT_EQ(Rig().mainCamera->fieldOfView, Rig().minZoom);
  Drive("wheel -30\nwait 1");
  EXPECT_EQ(Rig().mainCamera->fieldOfView, Rig().maxZoom);
  EXPECT_EQ(Holder().LocalToWorld(), pose);
}

TEST_F(ShopCamera, TheTopViewIgnoresTwistsAndGivesBackTheYawBeforeIt) {
  const float start = Holder().LocalEuler().y;
  Drive("twist -90\nwait 2");
  const float turned = Holder().LocalEuler().y;
  EXPECT_NEAR(WrapDegrees(start - turned), 90, 10);

  Rig().LookFromTop(true);
  Drive("wait 1\ntwist 60\nwait 1");
  EXPECT_THAT(Holder().LocalEuler(), IsNear(Vec3{54, 0, 0}));
  EXPECT_FALSE(GlobalVariables::clickedOnGUI);

  Rig().LookFromTop(true);
  Wait(1);
  EXPECT_THAT(Holder().LocalEuler(), IsWithin(0.01F, Vec3{0, turned, 0}));
}

TEST_F(ShopCamera, SignsRaisedInTheTopViewShowOnlyWhenItIsLeft) {
  const ElementPtr till = Placed("CashRegisters");
  const Ref<Animator> coins = till->refToModel->Find("Money")->Get<Animator>();
  const ElementPtr rack = Buy("Racks", 3, {20, 0, 30});
  Wait(static_cast<float>(rack->numOfSecForCreation) + 0.5F);
  Rig().LeaveTopView();
  const Ref<Animator> stock = rack->refToModel->Find("PanelHolder")->Get<Animator>();
  rack->refToRackManager->SetOrderToRack(GlobalVariables::FindOrder("Dresses", 1001), 1);
  Rig().LookFromTop(true);
  Wait(1);
  SC::storageManager->AddCashToCashRegister(12, till->id);
  ASSERT_TRUE(rack->refToRackManager->RemoveCloth());
  SC::customersManger->listOfElementsForCustomers.front()->ShowRackPanel();  // A customer finds it empty.
  Wait(0.5F);
  EXPECT_FALSE(coins->GetBool("Show"));
  EXPECT_NE(stock->CurrentStateName(), "Empty");

  Rig().LookFromTop(false);
  Wait(1);
  EXPECT_TRUE(coins->GetBool("Show"));
  EXPECT_EQ(stock->CurrentStateName(), "Empty");
  SC::storageManager->AddCashToCashRegister(12, till->id);
  EXPECT_TRUE(coins->GetBool("Show"));
}

TEST_F(ShopCamera, GlidingToTheShopGirlHidesWhatIsInTheWayUntilItLeaves) {
  HumanManager& girl = *SC::humanManager;
  const auto counter = Placed("CashRegisters")->refToModel->Find("Model/Body")->Get<Renderer>();
  const auto toggle = [&] {
    girl.ClickedOnEditHumanBtn();
    ASSERT_TRUE(girl.learping);
    ASSERT_TRUE(RunUntil([&] { return !girl.learping; }, 10));
    Wait(3);
  };
  girl.lerpToHuman = true;

  toggle();
  EXPECT_THAT(OnScreen(girl.lookAt->Position()), IsWithin(80, Screen::Size() / 2.0F));
  EXPECT_LT(dot(Holder().Forward(), girl.human->node->Forward()), -0.99F);
  EXPECT_FALSE(counter->Enabled());

  toggle();
  EXPECT_TRUE(counter->Enabled());
  EXPECT_THAT(Rig().mainCamera->node->LocalPosition(), IsWithin(0.2F, Rig().startCameraPos));
}

}  // namespace
}  // namespace sorvane
