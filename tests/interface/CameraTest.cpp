/*
 * Plays the open shop and checks what the camera does while the player drags, zooms, twists, looks
 * from the top or goes up to the shop girl. A holder node carries the place and the turn, and the
 * camera has its own offset and field of view, so the tests can watch each apart. Input comes
 * through the driver or by direct calls to the managers, and time has to pass before a result is
 * read, because moves take many frames. The last test measures the distance to each goal frame by
 * frame.
 */
#include "core/Layers.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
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
  // The grabbed point has to follow the pointer, so 150 pixels of drag move it about 150 pixels on
  // the screen.
  EXPECT_THAT(OnScreen(grabbed), IsWithin(40, middle + Vec2{150, 0}));

  for (int fling = 0; fling < 6; ++fling) driver->Drag(middle, middle + Vec2{400, 0}, 0.3F);
  Wait(2);
  EXPECT_TRUE(Physics::Raycast({Holder().Position() + Vec3{5, 1, 0}, -worldUp}, GlobalVariables::layerFloor));
  const Vec3 atTheEdge = Holder().Position();
  driver->Drag(middle, middle - Vec2{150, 0}, 0.5F);
  // If the flings had been added up beyond the edge, a short drag back would first have to use
  // them up and would move nothing.
  EXPECT_GT(distance(Holder().Position(), atTheEdge), 10);
}

TEST_F(ShopCamera, TheWheelZoomsBetweenTheLimitsWithoutTurningOrPanning) {
  const Mat4 pose = Holder().LocalToWorld();
  Drive("wheel 1\nwait 1");
  EXPECT_THAT(Rig().mainCamera->fieldOfView, testing::AllOf(testing::Gt(52), testing::Lt(58)));
  // Thirty steps would go far past the limit; the exact comparison shows that the value is held
  // right at it.
  Drive("wheel 30\nwait 1");
  EXPECT_EQ(Rig().mainCamera->fieldOfView, Rig().minZoom);
  Drive("wheel -30\nwait 1");
  EXPECT_EQ(Rig().mainCamera->fieldOfView, Rig().maxZoom);
  // Zooming changes the field of view alone, so the holder's matrix has to be exactly what it was.
  EXPECT_EQ(Holder().LocalToWorld(), pose);
}

TEST_F(ShopCamera, TheTopViewIgnoresTwistsAndGivesBackTheYawBeforeIt) {
  const float start = Holder().LocalEuler().y;
  Drive("twist -90\nwait 2");
  // The yaw is measured, not taken as 90 degrees from the start, because this very value has to
  // come back after the top view.
  const float turned = Holder().LocalEuler().y;
  EXPECT_NEAR(WrapDegrees(start - turned), 90, 10);

  Rig().LookFromTop(true);
  Drive("wait 1\ntwist 60\nwait 1");
  EXPECT_THAT(Holder().LocalEuler(), IsNear(Vec3{54, 0, 0}));
  EXPECT_FALSE(GlobalVariables::clickedOnGUI);

  // The same call a second time leaves the top view again.
  Rig().LookFromTop(true);
  Wait(1);
  EXPECT_THAT(Holder().LocalEuler(), IsWithin(0.01F, Vec3{0, turned, 0}));
}

TEST_F(ShopCamera, SignsRaisedInTheTopViewShowOnlyWhenItIsLeft) {
  const ElementPtr till = Placed("CashRegisters");
  const Ref<Animator> coins = till->refToModel->Find("Money")->Get<Animator>();
  const ElementPtr rack = Buy("Racks", 3, {20, 0, 30});
  // A bought rack is built over time; the extra half second makes sure that it is finished.
  Wait(static_cast<float>(rack->numOfSecForCreation) + 0.5F);
  Rig().LeaveTopView();
  const Ref<Animator> stock = rack->refToModel->Find("PanelHolder")->Get<Animator>();
  // One piece only, so the single RemoveCloth below empties the rack.
  rack->refToRackManager->SetOrderToRack(GlobalVariables::FindOrder("Dresses", 1001), 1);
  Rig().LookFromTop(true);
  Wait(1);
  SC::storageManager->AddCashToCashRegister(12, till->id);
  ASSERT_TRUE(rack->refToRackManager->RemoveCloth());
  SC::customersManger->listOfElementsForCustomers.front()->ShowRackPanel();  // A customer finds it empty.
  Wait(0.5F);
  EXPECT_FALSE(coins->GetBool("Show"));
  EXPECT_NE(stock->CurrentStateName(), "Empty");

  // Leaving has to bring out both signs that were held back, without another sale or customer.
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
  // The same button starts the way in and the way back. A failed ASSERT leaves only this lambda,
  // and the test goes on behind the call.
  const auto toggle = [&] {
    girl.ClickedOnEditHumanBtn();
    ASSERT_TRUE(girl.learping);
    ASSERT_TRUE(RunUntil([&] { return !girl.learping; }, 10));
    Wait(3);
  };
  girl.lerpToHuman = true;

  toggle();
  EXPECT_THAT(OnScreen(girl.lookAt->Position()), IsWithin(80, Screen::Size() / 2.0F));
  // Below -0.99 the two directions are within about 8 degrees of opposite, so the view is from her
  // front.
  EXPECT_LT(dot(Holder().Forward(), girl.human->node->Forward()), -0.99F);
  EXPECT_FALSE(counter->Enabled());

  toggle();
  EXPECT_TRUE(counter->Enabled());
  EXPECT_THAT(Rig().mainCamera->node->LocalPosition(), IsWithin(0.2F, Rig().startCameraPos));
}

/// How far one eased value was from its goal after each frame.
using Approach = std::vector<float>;

/// A value that eases at `rate` keeps that share of its way after each frame of a sixtieth of a second, and the move
/// ends on the first frame on which it comes within `tolerance` of its goal. After the way back the shop's own zoom
/// takes over the field of view again, so only a move toward her is sure to stand still.
void ExpectEased(const Approach& left, float rate, float tolerance, std::string_view what, bool standsStill = true) {
  SCOPED_TRACE(what);
  // The first value within the tolerance ends the move. The values before it are all larger than
  // the tolerance, so the ratios below never divide by zero.
  const auto end = std::ranges::find_if(left, [&](float distance) { return distance <= tolerance; });
  ASSERT_NE(end, left.end()) << "it never arrived";
  ASSERT_GT(end - left.begin(), 3) << "it began near its goal";
  // At rate 2 this is 1 - 2/60, about 0.967: a distance of 10 is 9.67 after one frame and 9.34
  // after two.
  const float kept = 1 - rate / 60;
  for (auto step = left.begin(); step + 1 != end + 1; ++step) {
    EXPECT_NEAR(*(step + 1) / *step, kept, 5e-4F) << "after frame " << step - left.begin();
  }
  // The value before was above the tolerance, so one more step cannot land below the tolerance
  // times kept; for 0.6 at rate 2 that is 0.58.
  EXPECT_GT(*end, tolerance * kept - 1e-4F) << "it went on past its end";
  if (standsStill) {
    EXPECT_THAT(std::vector(end, left.end()), testing::Each(testing::FloatNear(*end, 1e-5F))) << "it moved on";
  }
}

TEST_F(ShopCamera, TheCloseUpOfTheShopGirlEasesEachValueAtItsOwnPaceToItsOwnGoalAndBack) {
  HumanManager& girl = *SC::humanManager;
  Camera& camera = *Rig().mainCamera;
  girl.lerpToHuman = true;
  struct Glide {
    Approach zoom, offset, holder;
  };
  // The button toggles, so the caller has to name the goals of the direction that comes next.
  // Distances are taken after each of 240 frames, four seconds, by which time the glide must be
  // over.
  const auto glide = [&](float fieldOfView, const Vec3& offset) {
    Glide seen;
    girl.ClickedOnEditHumanBtn();
    for (int frame = 0; frame < 240; ++frame) {
      driver->Frames(1);
      seen.zoom.push_back(std::abs(camera.fieldOfView - fieldOfView));
      seen.offset.push_back(distance(camera.node->LocalPosition(), offset));
      seen.holder.push_back(distance(Holder().Position(), girl.human->node->Position()));
    }
    EXPECT_FALSE(girl.learping);
    return seen;
  };

  const Glide in = glide(43, {0, 1.2F, -2.75F});
  ExpectEased(in.zoom, 2, 0.6F, "the field of view, toward her");
  ExpectEased(in.offset, 2.7F, 0.2F, "the camera's offset, toward her");
  ExpectEased(in.holder, 2.5F, 0.35F, "the holder, toward her");
  EXPECT_THAT(OnScreen(girl.lookAt->Position()), IsWithin(80, Screen::Size() / 2.0F));

  // Whatever lies on one of the hideable layers within her distance from the camera loses its colliders and
  // renderers within a second; only mannequins and clothes are put away whole.
  const Vec3 eye = camera.node->Position();
  const Vec3 between = eye + (girl.lookAt->Position() - eye) * 0.4F;
  const float reach = distance(eye, girl.lookAt->Position());
  const auto blocker = [&](std::string name, int layer, const Vec3& aside) {
    const Ref<Node> node = Scene::Root().AddChild(std::move(name), between + aside);
    node->SetLayer(layer);
    // The boxes are a tenth of her distance wide, and two of them are shifted by 0.15 of it, so
    // the three stand side by side two fifths of the way to her.
    node->Add<BoxCollider>(Vec3{reach * 0.1F});
    // The renderer sits on a child, so hiding has to reach below the node that has the collider.
    node->AddChild("Trim")->Add<MeshRenderer>();
    return node;
  };
  const Vec3 side = camera.node->Right() * reach * 0.15F;
  const Ref<Node> mannequin = blocker("Mannequin7", Layers::element, {});
  const Ref<Node> crate = blocker("Crate", Layers::Index("wall"), side);
  const Ref<Node> board = blocker("Board", Layers::floor, -side);
  Wait(1.1F);
  EXPECT_FALSE(mannequin->ActiveSelf());
  EXPECT_TRUE(crate->ActiveSelf());
  EXPECT_FALSE(crate->Get<BoxCollider>()->Enabled());
  EXPECT_FALSE(crate->Find("Trim")->Get<MeshRenderer>()->Enabled());
  EXPECT_TRUE(board->Get<BoxCollider>()->Enabled()) << "floors are never in the way";
  EXPECT_TRUE(board->Find("Trim")->Get<MeshRenderer>()->Enabled());

  const Glide out = glide(Rig().maxZoom, Rig().startCameraPos);
  ExpectEased(out.zoom, 3, 0.8F, "the field of view, back", false);
  ExpectEased(out.offset, 3, 0.8F, "the camera's offset, back", false);
  EXPECT_THAT(out.holder, testing::Each(testing::Le(0.35F))) << "the holder stays at her";
  EXPECT_TRUE(mannequin->ActiveSelf());
  EXPECT_TRUE(crate->Get<BoxCollider>()->Enabled());
  EXPECT_TRUE(crate->Find("Trim")->Get<MeshRenderer>()->Enabled());
}

}  // namespace
}  // namespace sorvane
