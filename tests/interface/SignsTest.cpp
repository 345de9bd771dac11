/*
 * Makes sure that signs standing in the shop, such as locks, arrows and takings, can be seen and
 * tapped although the interface lies over parts of the view. The first tests hand plain rectangles
 * to WayOut and compare the shift it returns. The others open a shop, move the camera so that a
 * sign would fall under a control, wait for it to slide clear and then measure or tap it on the
 * screen. Screen points count from the bottom left, in pixels.
 */
#include "core/GlobalVariables.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiRect.h"
#include "interface/camera/CameraManager.h"
#include "interface/camera/ClearOfInterface.h"
#include "simulation/racks/RackManager.h"
#include "simulation/storage/StorageManager.h"
#include "support/FurnishingTest.h"
#include "world/building/House.h"

namespace sorvane {
namespace {

TEST(ClearOfInterface, ASignSlidesTheLeastWayOutFromUnderControlsAndNeverPastTheEdge) {
  const Rect screen{{}, {1000, 600}};
  const Rect topBar{{0, 520}, {700, 600}};
  const Rect cornerButton{{880, 0}, {1000, 120}};
  struct Case {
    const char* what;
    Rect sign;
    std::vector<Rect> areas;
    Vec2 way;
  };
  // A sign ends up 4 pixels clear of a control or an edge. Under the bar its top goes from 570 to
  // 516, hence -54; at the bar's end 24 to the right is shorter. Above the top edge it must also
  // pass the bar, from 650 down to 516, so -134 and not just the way back onto the screen.
  const std::vector<Case> cases = {
      {"in the open", {{400, 300}, {460, 330}}, {topBar, cornerButton}, {}},
      {"under the bar", {{300, 540}, {360, 570}}, {topBar}, {0, -54}},
      {"under the end of the bar", {{680, 540}, {740, 570}}, {topBar}, {24, 0}},
      {"under a corner button", {{900, 20}, {960, 50}}, {cornerButton}, {-84, 0}},
      {"cut by the top edge", {{400, 580}, {460, 610}}, {}, {0, -14}},
      {"cut by the left edge", {{-20, 300}, {40, 330}}, {}, {24, 0}},
      {"under the bar and past the edge", {{-20, 560}, {40, 590}}, {topBar}, {24, -74}},
      {"above the top edge over the bar", {{300, 610}, {360, 650}}, {topBar}, {0, -134}},
  };
  for (const Case& one : cases) {
    EXPECT_THAT(ClearOfInterface::WayOut(one.sign, one.areas, screen), IsNear(one.way)) << one.what;
  }
}

TEST(ClearOfInterface, ASlidSignKeepsOffTheSignsAlreadyPlacedOrStaysWhereItRests) {
  const Rect screen{{}, {1000, 600}};
  const Rect topBar{{0, 520}, {700, 600}};
  const Rect wholeTop{{0, 520}, {1000, 600}};
  const Rect underBar{{300, 540}, {360, 570}};
  struct Case {
    const char* what;
    Rect bar;
    std::vector<Rect> signs;
    std::optional<Vec2> way;
  };
  // Other signs are passed with a gap of 4.5. Below the bar the sign at 300 to 360 is in the way,
  // so ours moves left until its right side is at 295.5, hence -64.5. In the row the gaps of 40
  // are too narrow for its 60, so it goes under the row: from 570 to 465.5 is -104.5. Repeating
  // the same sign must not change the answer.
  const std::vector<Case> cases = {
      {"alone", topBar, {}, Vec2{0, -54}},
      {"with one far off", topBar, {{{800, 100}, {860, 130}}}, Vec2{0, -54}},
      {"with one where it would go", topBar, {{{300, 470}, {360, 500}}}, Vec2{-64.5F, -54}},
      {"with copies of one where it would go",
       topBar,
       {{{300, 470}, {360, 500}}, {{800, 100}, {860, 130}}, {{300, 470}, {360, 500}}, {{300, 470}, {360, 500}}},
       Vec2{-64.5F, -54}},
      {"with a row where it would go",
       topBar,
       {{{200, 470}, {260, 500}}, {{300, 470}, {360, 500}}, {{400, 470}, {460, 500}}},
       Vec2{0, -104.5F}},
      {"beside the bar, when all below is taken", topBar, {{{0, 0}, {1000, 510}}}, Vec2{404.5F, 0}},
      {"nowhere, when all below a bar as wide as the screen is taken", wholeTop, {{{0, 0}, {1000, 510}}}, {}},
  };
  for (const Case& one : cases) {
    const std::optional<Vec2> way = ClearOfInterface::WayOut(underBar, {one.bar}, one.signs, screen);
    EXPECT_EQ(way.has_value(), one.way.has_value()) << one.what;
    // Compared only when both exist; the check above has already failed if just one does.
    if (way && one.way) {
      EXPECT_THAT(*way, IsNear(*one.way)) << one.what;
    }
  }
}

/// The screen's box around a sign's model, as it is drawn.
Rect DrawnOnScreen(const Node& sign, const Camera& camera) {
  const Bounds bounds = sign.Get<Renderer>()->mesh->GetBounds();
  // Starts inside out, so the first point included sets all four sides.
  Rect area{Vec2{unlimited}, Vec2{-unlimited}};
  // The three bits of the number choose the side on each axis: 5 is binary 101 and takes the
  // greatest x, the least y and the greatest z. All eight are needed, since a turned box can have
  // any of them outermost on the screen.
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 at{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                  corner & 4 ? bounds.max.z : bounds.min.z};
    area.Include(Vec2(camera.WorldToScreen(sign.TransformPoint(at))));
  }
  return area;
}

class SignsOverTheShop : public FurnishingTest {
 protected:
  void SetUp() override { Open(); }

  static Rect OnScreen(const std::string& path) {
    return Scene::Find("Canvas")->Find(path)->Get<UiRect>()->ScreenArea();
  }

  /// Slides the view until a point of the shop would appear at that point of the screen.
  static void Bring(const Vec3& point, const Vec2& to) {
    const CameraManager& rig = *SC::cameraManager;
    const Ray ray = rig.mainCamera->ScreenPointToRay(to);
    // Where the ray through the wanted screen point reaches the height of the given point. From 50
    // up with a slope of -0.5, height 0 is reached at 100. The ray must not be level, or the
    // division has no use.
    const Vec3 there = ray.PointAt((point.y - ray.origin.y) / ray.direction.y);
    // Moving the holder by the difference shifts the whole view without turning it, so the point
    // lands where the other one was. Signs react to this later, so callers wait before measuring.
    rig.cameraHolder->SetPosition(rig.cameraHolder->Position() + point - there);
  }

  /// The face of a sign on the screen, around its canvas.
  static Rect FaceOnScreen(const Ref<Node>& sign) {
    // Like the drawn box, this starts inside out; a sign without a canvas would leave it so.
    Rect area{Vec2{unlimited}, Vec2{-unlimited}};
    for (const Ref<Canvas>& canvas : sign->GetAllInSubtree<Canvas>()) {
      const Rect face = canvas->node->Get<UiRect>()->ScreenArea();
      area.Include(face.min);
      area.Include(face.max);
    }
    return area;
  }
};

TEST_F(SignsOverTheShop, TheTakingsOfARegisterUnderTheCoinCounterCanStillBeTapped) {
  const ElementPtr till = Placed("CashRegisters");
  const Ref<Node> money = till->refToModel->Find("Money");
  SC::storageManager->AddCashToCashRegister(40, till->id);
  // Taken before the tap, which moves the till's cash into the purse.
  const int expected = Coins() + till->amountOfCash;
  // Aims the sign at the middle of the coin counter, where a tap would reach the counter if the
  // sign did not slide away.
  Bring(money->Position(), OnScreen("OnTopMenu/Money").Center());
  Wait(1);
  EXPECT_TRUE(OnScreen("OnTopMenu/Money").Intersection(FaceOnScreen(money)).Empty());
  Drive("tap Counter_0/Money\nwait 0.5");
  EXPECT_EQ(Coins(), expected);
}

TEST_F(SignsOverTheShop, ARacksArrowAndItsCallForClothesStayWhollyOnTheScreen) {
  const ElementPtr rack = Buy("Racks", 3, {20, 0, 30});
  // The rack has to be finished before its signs are tried, so its building time is waited out.
  Wait(static_cast<float>(rack->numOfSecForCreation) + 0.5F);
  SC::cameraManager->LeaveTopView();
  Wait(1);
  const Ref<Node> arrow = rack->refToModel->Find("Arrow");
  arrow->SetActive(true);
  rack->refToRackManager->ShowPanel(false);  // Empty: it asks for clothes.
  const Ref<Node> panel = rack->refToModel->Find("PanelHolder");
  // The rack itself just below the gem counter, its signs above it, over the counter and the top edge.
  const Rect gems = OnScreen("OnTopMenu/Gems");
  Bring(rack->refToModel->Position(), {gems.Center().x, gems.min.y - 10});
  Wait(1);
  const Rect screen{{}, Screen::Size()};
  for (const Ref<Node>& sign : {arrow, panel}) {
    const Rect face = FaceOnScreen(sign);
    EXPECT_TRUE(screen.Contains(face.min) && screen.Contains(face.max)) << sign->Path();
    // Asks for the areas that really take the pointer, so that a control added later is covered
    // without changing this test.
    for (const Rect& control : UiEvents::BlockingAreas()) {
      EXPECT_TRUE(control.Intersection(face).Empty())
          << sign->Path() << " under " << control.min.x << "," << control.min.y;
    }
  }
  // Being in sight is not enough: the tap has to reach the sign and open the list of ordered
  // clothes.
  Drive("tap PanelHolder/Panel/Empty\nwait 1\nexpect shown OrderedClothesScroll");
}

TEST_F(SignsOverTheShop, ALockSlidInFrontOfTheShopsFurnitureAnswersATapOnWhatIsSeenOfIt) {
  // Turned and zoomed in, the garden's lock slides down below the counters, over the lamp by the back wall.
  Drive(
      "rightdrag 300 300 700 300 1\nwait 1\nrightdrag 300 300 700 300 1\nwait 1\n"
      "rightdrag 300 300 700 300 1\nwait 1\nwheel 6\nwait 1.2");
  const Ref<Node> lock = Scene::Find("UnlockRoom_1");
  ASSERT_TRUE(lock && lock->Active());
  const Camera& camera = *SC::cameraManager->mainCamera;
  const Rect drawn = DrawnOnScreen(*lock->Find("Sign"), camera);
  // A point of its face where the first thing the pointer's ray meets is furniture standing nearer.
  std::optional<Vec2> overFurniture;
  // Tries the 7 by 7 points at whole eighths of the box, from 1/8 to 7/8, which leaves out its
  // border.
  constexpr int steps = 8;
  for (int i = 1; i < steps && !overFurniture; ++i) {
    for (int j = 1; j < steps && !overFurniture; ++j) {
      const Vec2 point = drawn.min + drawn.Size() * Vec2{i, j} / float{steps};
      const std::vector<RayHit> hits = Physics::RaycastAll(camera.ScreenPointToRay(point));
      // Looks at all hits and not just the first, as the point wanted has furniture in front and
      // the lock somewhere behind it on the same ray.
      const auto nearest = std::ranges::min_element(hits, {}, &RayHit::distance);
      if (nearest != hits.end() && MaskOf(nearest->node->Layer()) == GlobalVariables::layerElement &&
          std::ranges::any_of(hits, [&](const RayHit& hit) { return hit.node == lock; })) {
        overFurniture = point;
      }
    }
  }
  // If the view or the furniture changes so that nothing overlaps, the test stops here and does
  // not pass without having tried anything.
  ASSERT_TRUE(overFurniture) << "the lock no longer lies in front of furniture here";
  driver->Press(*overFurniture);
  Wait(0.5F);
  // The lock must win over the nearer furniture, and it must be the lock of its own room.
  ASSERT_TRUE(GlobalVariables::house->roomToUnlock);
  EXPECT_EQ(GlobalVariables::house->roomToUnlock->name, lock->Parent()->name);
}

TEST_F(SignsOverTheShop, TheShopStaysInViewAboveTheFurnishingListsAndItsLockClearOfTheirButtons) {
  Drive("tap InsertElementBtn\nwait 1.5");
  // The higher of the tab and the close button marks where the lists end, so the shop has to begin
  // above both.
  const float listsTop = std::max(OnScreen("CategoryScroll/Tab").max.y, OnScreen("CategoryScroll/Close").max.y);
  const float countersBottom = OnScreen("OnTopMenu/Money").min.y;
  // Four far points of the floor. With all of them between the lists and the counters, what lies
  // between them is in view too.
  for (const Vec3& corner : {Vec3{5, 0, 5}, Vec3{75, 0, 5}, Vec3{5, 0, 95}, Vec3{75, 0, 95}}) {
    const Vec3 seen = SC::cameraManager->mainCamera->WorldToScreen(corner);
    EXPECT_THAT(seen.y, testing::AllOf(testing::Gt(listsTop), testing::Lt(countersBottom))) << corner.x << corner.z;
    EXPECT_THAT(seen.x, testing::AllOf(testing::Gt(0), testing::Lt(Screen::Width())));
  }

  // Its lock keeps clear of the lists' buttons, and the shop still follows a drag.
  const Ref<Node> lock = Scene::Find("UnlockRoom_1");
  const Vec3 home = SC::cameraManager->cameraHolder->Position();
  Bring(lock->Position(), OnScreen("CategoryScroll/Close").Center());
  Wait(1);
  // Puts the pointer on the lock after it was aimed at the close button; the check that follows
  // fails if it still lies under a control.
  Drive("expect shown UnlockRoom_1\nmove UnlockRoom_1");
  EXPECT_FALSE(UiEvents::PointerOverInterface());
  // Goes back to the view from before, since the drag below should start from where the lists
  // leave the shop.
  SC::cameraManager->cameraHolder->SetPosition(home);

  const Vec2 middle{Screen::Width() / 2.0F, (listsTop + countersBottom) / 2};
  const Ray ray = SC::cameraManager->mainCamera->ScreenPointToRay(middle);
  // The spot of the floor, at height 0, that lies under the finger as the drag begins.
  const Vec3 underFinger = ray.PointAt(-ray.origin.y / ray.direction.y);
  driver->Drag(middle, middle + Vec2{120, 0}, 0.5F);
  Wait(1);
  // The same spot has to be found near the finger again, 120 pixels to the right. The 40 pixels
  // allow for a drag that does not follow it exactly.
  EXPECT_THAT(Vec2(SC::cameraManager->mainCamera->WorldToScreen(underFinger)), IsWithin(40, middle + Vec2{120, 0}));

  // What is bought turns up where it can be seen.
  Drive("tap Inside/Racks\nwait 1\ntap Content/RailRack[1]\nwait 1.5");
  const ElementPtr picked = GlobalVariables::house->currentSelectedElement;
  ASSERT_TRUE(picked);
  // Compared with the tab of the list that is open now, as a purchase behind it would be out of
  // sight.
  EXPECT_GT(SC::cameraManager->mainCamera->WorldToScreen(picked->refToModel->Position()).y,
            OnScreen("ElementScroll/Tab").max.y);
}

TEST_F(SignsOverTheShop, ARoomsLockKeepsItsSizeAsTheViewZoomsAndStaysBelowTheRowOfCounters) {
  const Ref<Node> lock = Scene::Find("UnlockRoom_1");
  ASSERT_TRUE(lock && lock->Active());
  // Kept from before the view is moved: the lock slides and bobs, so its later position would not
  // do as the point to aim for.
  const Vec3 rest = lock->Position();
  const Camera& camera = *SC::cameraManager->mainCamera;
  const auto drawn = [&] { return DrawnOnScreen(*lock->Find("Sign"), camera); };

  std::vector<float> heights;
  for (const float fieldOfView : {60.0F, 40.0F, 19.0F}) {
    SC::cameraManager->mainCamera->fieldOfView = fieldOfView;
    // Brings the floor below the lock to the middle of the screen each time, so that no control
    // pushes it aside while its size is compared.
    Bring({rest.x, 0, rest.z}, Screen::Size() * 0.5F);
    Wait(1.2F);  // Half a bob: its top and its bottom are both reached.
    heights.push_back(drawn().Size().y);
  }
  // Allows 15 percent around the first height, so 100 pixels may become 85 to 115. A lock of fixed
  // size in the shop would grow about three and a half times between a field of view of 60 and one
  // of 19 degrees.
  EXPECT_THAT(heights, testing::Each(testing::AllOf(testing::Gt(heights[0] * 0.85F), testing::Lt(heights[0] * 1.15F))));

  // Where it would stand in the row, beside a counter or in the gap between the counters and the corner buttons.
  const Rect gems = OnScreen("OnTopMenu/Gems");
  const float countersBottom = OnScreen("OnTopMenu/Money").min.y;
  for (const float fieldOfView : {60.0F, 40.0F}) {
    SC::cameraManager->mainCamera->fieldOfView = fieldOfView;
    // The middle of the gem counter, and a place 80 pixels to its right where no counter is. The
    // lock has to go below the row in both, not stop in the gap.
    for (const float x : {gems.Center().x, gems.max.x + 80}) {
      Bring(rest, {x, gems.Center().y});
      Wait(1);
      const Rect badge = drawn();
      EXPECT_LE(badge.max.y, countersBottom + 1) << "at " << x << " seen at " << fieldOfView;  // Its depth, a pixel.
      EXPECT_GT(badge.min.y, 0) << "at " << x << " seen at " << fieldOfView;
    }
  }
}

}  // namespace
}  // namespace sorvane
