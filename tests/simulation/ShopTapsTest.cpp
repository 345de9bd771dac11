/*
 * Checks which thing in the shop answers a tap or a hold at a given point of the screen, with
 * furniture, signs, customers and registers overlapping. A test turns or moves the camera, works
 * out a screen point from a node or a ray, sends the pointer there by script, and reads the
 * outcome from shared state: where the shop girl is heading, the selected element, coins or
 * experience. That state outlives a tap, so it is cleared or recorded just before the tap it is to
 * judge. Several tests also count the cases they met, so that a search that finds none fails.
 */
#include <fmt/format.h>

#include "core/Layers.h"
#include "core/Lists.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiRect.h"
#include "interface/camera/CameraManager.h"
#include "interface/camera/ClearOfInterface.h"
#include "interface/menus/MenuManager.h"
#include "simulation/ShopTaps.h"
#include "simulation/ShopTest.h"
#include "simulation/economy/ExperienceManager.h"
#include "simulation/people/HumanManager.h"
#include "simulation/storage/BoxManager.h"
#include "world/HouseManager.h"
#include "world/building/Floor.h"
#include "world/building/Room.h"

namespace sorvane {
namespace {

/// Where the camera stands: turned about the shop by so much more than before.
struct View {
  float twist = 0;
  /// Each is tapped at its middle, and must answer: the shop girl sets off for it, or a rack shows its stock.
  std::vector<std::string> elements;
};

class ShopTapsTest : public ShopTest {
 protected:
  static ElementPtr Named(const std::string& name) {
    return FirstWhere(Storey().listOfElements, [&](const ElementPtr& el) { return el->refToModel->name == name; });
  }

  void Turn(float degrees) {
    // No twist means no script and no wait, so the first view is used exactly as the opening left
    // it.
    if (degrees == 0) return;
    Drive(fmt::format("twist {}", degrees));
    Wait(2);
  }

  /// A point of the open screen where the element is the nearest furniture under the pointer, and a piece of the
  /// furniture that a ray looked for first lies behind it.
  static std::optional<Vec2> InFrontOfOther(const ElementPtr& front) {
    // People and floors are not in this mask, so neither can be taken for the nearest thing or for
    // the piece behind.
    constexpr LayerMask furniture =
        GlobalVariables::layerElement | GlobalVariables::layerWallElement | GlobalVariables::layerHolder;
    const Camera& camera = *SC::cameraManager->mainCamera;
    const auto isFront = [&](const RayHit& hit) {
      // A ray hits a collider's node, which may lie deep in a model, so the hit is first traced to
      // its element and then compared by id.
      const ElementPtr element = ElementObject::ReturnElement(hit.node);
      return element->isHouseElement && element->id == front->id;
    };
    // The piece behind must be on the element layer itself; wall elements and holders are not
    // enough, though the same ray finds them.
    const auto other = [&](const RayHit& hit) { return hit.node->Layer() == Layers::element && !isFront(hit); };
    // Scans the middle of the screen in steps of 4, column by column, and takes the first match:
    // 220 columns of 118 points, so up to 25,960 rays for a table that has no such place.
    for (int x = 200; x < 1080; x += 4) {
      for (int y = 150; y < 620; y += 4) {
        const Vec2 point{x, y};
        const std::vector<RayHit> hits = Physics::RaycastAll(camera.ScreenPointToRay(point), furniture);
        // The test relies on the hits being ordered nearest first, so the front one is what the
        // player sees.
        if (hits.empty() || !isFront(hits.front())) continue;
        if (std::ranges::any_of(hits, other)) return point;
      }
    }
    return std::nullopt;
  }

  static Vec2 OnScreen(const Ref<Node>& node) {
    return Vec2(SC::cameraManager->mainCamera->WorldToScreen(node->Position()));
  }

  /// The middle of a sign's face on the screen.
  static Vec2 FaceOnScreen(const Ref<Node>& sign) {
    const std::vector<Ref<Canvas>> faces = sign->GetAllInSubtree<Canvas>();
    // The sign's origin may lie off its face, so the middle of the first canvas is preferred; a
    // sign without a canvas falls back to its position.
    return faces.empty() ? OnScreen(sign) : faces.front()->node->Get<UiRect>()->ScreenArea().Center();
  }

  /// Whether anything of the sign there would take a tap: a control on its face, or a collider.
  static bool TakesTapsAt(const Ref<Node>& sign, const Vec2& point) {
    const Ref<Node> control = UiEvents::NodeAt(point);
    if (control && control->IsInside(*sign)) return true;
    const Ray ray = SC::cameraManager->mainCamera->ScreenPointToRay(point);
    // All layers are searched and every hit along the ray counts, not just the nearest, so a
    // hidden sign's leftover collider is found even behind other things.
    return std::ranges::any_of(Physics::RaycastAll(ray, ~LayerMask{}),
                               [&](const RayHit& hit) { return hit.node->IsInside(*sign); });
  }

  static void LookAt(const ElementPtr& element) {
    SC::cameraManager->SetPositionToFocus(element->CalculateCenterOfModel());
    SC::cameraManager->moveCamera = true;
  }

  static int Experience() { return ExperienceManager::Instance()->Experience(); }

  void ExpectEachAnswers(const View& view) {
    Turn(view.twist);
    for (const std::string& name : view.elements) {
      const ElementPtr element = Named(name);
      ASSERT_TRUE(element) << name;
      const std::string stock = name + "/PanelHolder/Panel/Button";
      // The panel may still be up from a tap in the view before. Waiting for it to go makes sure
      // that the check below sees the panel this tap brings.
      if (element->rackForDresses) Drive("until hidden " + stock + " 4");
      // Cleared so that a goal left by the piece before cannot pass for this one's answer.
      SC::humanManager->goToElement = nullptr;
      Drive("tap " + name + "/Model/Focus\nwait 0.1");
      if (element->rackForDresses) {
        // A failed expectation in the script throws; catching it here names the piece and the
        // turn, and lets the loop go on to the remaining pieces.
        EXPECT_NO_THROW(Drive("expect shown " + stock)) << name << " turned by " << view.twist;
      } else {
        const ElementPtr& heading = SC::humanManager->goToElement;
        EXPECT_TRUE(heading && heading->id == element->id) << name << " turned by " << view.twist;
      }
    }
  }
};

TEST_F(ShopTapsTest, FurnitureAgainstAWallAnswersItsTapFromEverySide) {
  OpenStartingShop();
  // The twists add up, so these three views stand at 0, 90 and 180 degrees from the start.
  for (const View& view :
       {View{0, {"ChevalMirror_1", "ShadeLamp_1", "Booth_1", "BoxShelf_1", "Palm_2", "Pouf_1", "Vase_1", "TeaTable_1"}},
        View{90, {"ChevalMirror_1", "ShadeLamp_1", "Booth_1", "Palm_1"}},
        View{90, {"BoxShelf_1", "ChevalMirror_1", "Booth_1"}}}) {
    ExpectEachAnswers(view);
  }
}

TEST_F(ShopTapsTest, FurnitureAgainstAWallOfTheFullShopAnswersItsTap) {
  OpenQuietFullShop();
  for (const View& view :
       {View{0, {"StarMirror_1", "TripleMirror_1", "Pavilion_1", "Booth_1", "Pavilion_2", "HatStand_3", "RailRack_2"}},
        View{90, {"Booth_1", "Booth_2", "Pavilion_2", "ChevalMirror_1", "GlobeLamp_1", "RoseTree_1", "CartRack_4"}}}) {
    ExpectEachAnswers(view);
  }
}

TEST_F(ShopTapsTest, HerButtonAnswersWhileSheStandsAtTheRegister) {
  OpenStartingShop();
  for (const float twist : {0.0F, 180.0F}) {
    Turn(twist);
    // Money still at 1000 shows that the register behind her did not take the tap: collecting it
    // would have made 1060, as the next test has it.
    Drive("tap ShopGirl/Button\nwait 1\nexpect shown ChangeClothes\nexpect setting money = 1000");
    // The window must be closed before the next turn, or the second pass would find it already
    // shown.
    Drive("tap ChangeClothes/Card/Close\nwait 1.5\nexpect hidden ChangeClothes");
  }
}

TEST_F(ShopTapsTest, TheRegisterTheBoxAndTheSignStillAnswer) {
  OpenStartingShop();
  Drive("tap Counter_0/Model/Focus\nwait 0.1\nexpect setting money = 1060");

  // Nothing in play fills a shelf's boxes, but a box that holds an order answers before its shelf.
  const ClothesOrderPtr order = StoreArrivedOrder(1004);
  Named("BoxShelf_1")->refToModel->Find("Boxes")->Child(0)->Get<BoxManager>()->SetOrder(order);
  Drive("tap BoxShelf_1/Boxes/Box/Mesh\nwait 1");
  EXPECT_EQ(SC::storageManager->clothesOrderForSettingOnRack, order);
  // Dropped by hand, so that the taps below are not made with an order still chosen.
  SC::storageManager->clothesOrderForSettingOnRack = nullptr;

  // A rug lets the tap through to the floor.
  Drive("tap Pouf_1/Model/Focus\nwait 0.1\ntap HeartRug_1/Model/Focus\nwait 0.1");
  // The tap on the pouf gave her a goal. That it is gone shows that the tap on the rug was taken
  // as one on the floor.
  EXPECT_FALSE(SC::humanManager->goToElement);

  Drive("tap Room_2/UnlockRoom_1/Sign\nwait 1");
  EXPECT_TRUE(GlobalVariables::house->roomToUnlock);
}

TEST_F(ShopTapsTest, ACustomerBeforeTheRegisterDoesNotKeepItsCoinsFromThePlayer) {
  OpenQuietFullShop();
  const ElementPtr cash = SC::storageManager->listOfCashRegisters.at(0);
  SC::storageManager->AddCashToCashRegister(40, cash->id);
  SC::cameraManager->SetPositionToFocus(cash->CalculateCenterOfModel());
  Wait(3);
  const Ref<CustomerManager> customer = LetOneIn();
  const Ref<Node> till = cash->refToModel->Find("Model/Focus");
  const Vec3 eye = SC::cameraManager->mainCamera->node->Position();
  const Vec3 aim = till->Position();
  constexpr float throughHerWaist = 8;
  // The register's point must be lower than her waist; otherwise the line would pass that height
  // only beyond the register, and she would stand behind it.
  ASSERT_LT(aim.y, throughHerWaist);
  // The point on the line from the eye to the register at height 8. With the eye at 50 and the aim
  // at 5, the share is 42 / 45, about 0.93, and 50 - 45 * 0.93 comes to about 8. She is then set
  // on the floor right under that point.
  const Vec3 before = eye + (aim - eye) * ((eye.y - throughHerWaist) / (eye.y - aim.y));
  customer->node->SetPosition({before.x, 0, before.z});
  // Proves the setting before the tap: she is what a ray through the register's point meets first.
  // Without this, the tap could succeed because she stood aside.
  const auto first = Physics::Raycast({eye, aim - eye}, GlobalVariables::layerHuman | GlobalVariables::layerCash);
  ASSERT_TRUE(first && first->node == customer->node);

  const int money = Coins();
  Drive("tap " + till->Path() + "\nwait 0.1");
  EXPECT_EQ(Coins(), money + 40);
}

TEST_F(ShopTapsTest, AHoldOrATapFromAboveTakesUpTheNearestPiece) {
  OpenQuietFullShop();
  Wait(1);
  for (const bool fromAbove : {false, true}) {
    if (fromAbove) {
      SC::cameraManager->LookFromTop(true);
      Wait(3);
    }
    // Tables that stand on runners, or before racks and mirrors.
    int tried = 0;
    // Walks a copy, so that taking pieces up and putting them back cannot disturb the loop.
    for (const ElementPtr& table : std::vector<ElementPtr>(Storey().listOfElements)) {
      const std::optional<Vec2> point = table->IsHolder() ? InFrontOfOther(table) : std::nullopt;
      // The count rises only for tables with a usable point, as the test stops early without one.
      // The first three are tried; a fourth makes the count 4 and is passed over.
      if (!point || ++tried > 3) continue;
      Drive(
          fmt::format("{} {} {}{}\nwait 0.5", fromAbove ? "tap" : "hold", point->x, point->y, fromAbove ? "" : " 1.5"));
      const ElementPtr& chosen = GlobalVariables::house->currentSelectedElement;
      EXPECT_TRUE(chosen && chosen->id == table->id) << table->refToModel->name << (fromAbove ? " from above" : " held")
                                                     << " gave " << (chosen ? chosen->refToModel->name : "nothing");
      // Ends the editing before the next table is looked for, so that the search runs over the
      // shop as it was.
      Editor().CancelEditing();
      Wait(fromAbove ? 0.5F : 3);  // A hold leaves the top view again.
    }
    // If no table stood before another piece, the loop would pass without having tapped anything.
    EXPECT_GT(tried, 0) << fromAbove;
  }
}

TEST_F(ShopTapsTest, ASignTakesTapsOnlyWhileItShows) {
  OpenQuietFullShop();
  StorageManager& storage = *SC::storageManager;
  const ElementPtr cash = storage.listOfCashRegisters.at(0);
  const ElementPtr rack = FirstWhere(storage.listOfRacks, [](const ElementPtr& el) {
    return el->rackForDresses && el->refToRackManager->countOfClothes > 0;
  });
  ASSERT_TRUE(rack);
  RackManager& hangers = *rack->refToRackManager;
  // Taken before the cases run, because one of them sells what hangs on this rack and later ones
  // still need an order.
  const ClothesOrderPtr order = hangers.currentOrder;
  const RoomPtr room = FirstWhere(Storey().listOfRooms, [](const RoomPtr& one) { return one->infoPanel_1 != nullptr; });
  ASSERT_TRUE(room);
  const auto signOf = [](const ElementPtr& element, const char* name) { return element->refToModel->Find(name); };
  // The functions refer to locals of the test, so a case must not outlive it.
  struct Case {
    Ref<Node> sign;
    std::function<void()> show, hide;
  };
  // The order of the cases matters. Selling the rack's clothes hides its offer and leaves the rack
  // empty, which is what brings up PanelHolder, so that case has nothing to do to show its sign.
  // Hanging two pieces then hides it again.
  const std::vector<Case> cases = {
      {signOf(cash, "Money"), [&] { storage.AddCashToCashRegister(40, cash->id); },
       [&] { storage.CollctMoneyFromCashRegister(cash); }},
      {signOf(rack, "SellClothes"), [&] { hangers.OfferSellAll(); }, [&] { hangers.SellSallClothesFromThisRack(); }},
      {signOf(rack, "PanelHolder"), [] {}, [&] { hangers.SetOrderToRack(order, 2); }},
      {signOf(rack, "Arrow"),
       [&] {
         storage.SetClothesOrderForSettingOnRack(order);
         SC::menuManager->ShowArrowsOnRacks(true);
       },
       [&] { SC::menuManager->ShowArrowsOnRacks(false); }},
      {room->infoPanel_1, [&] { room->ShowUpgradeRoomPanels(true); }, [&] { room->ShowUpgradeRoomPanels(false); }},
  };
  for (const Case& one : cases) {
    one.show();
    SC::cameraManager->SetPositionToFocus(one.sign->Parent()->Position());
    SC::cameraManager->moveCamera = true;
    Wait(2);
    // Found while the sign shows and used again after it is hidden, so both checks are about the
    // same place.
    const Vec2 point = FaceOnScreen(one.sign);
    EXPECT_TRUE(TakesTapsAt(one.sign, point)) << one.sign->Path() << " shown";
    one.hide();
    Wait(1);
    EXPECT_FALSE(TakesTapsAt(one.sign, point)) << one.sign->Path() << " hidden";
  }
}

/// Collected, a register's coins hide, and a tap where they were goes to what the player sees there.
TEST_F(ShopTapsTest, ATapWhereARegistersCoinsWereIsForWhatIsSeenThere) {
  OpenQuietFullShop();
  int behindFurniture = 0;
  for (const ElementPtr& cash : std::vector<ElementPtr>(SC::storageManager->listOfCashRegisters)) {
    const Ref<Node> money = cash->refToModel->Find("Money");
    LookAt(cash);
    Wait(2);
    SC::storageManager->CollctMoneyFromCashRegister(cash);
    Wait(1);
    const Vec2 point = OnScreen(money);
    // Read after the collecting above, so that a difference can only come after it, from the tap.
    const int experience = Experience();
    const int coins = Coins();
    SC::humanManager->goToElement = nullptr;
    Drive(fmt::format("tap {} {}\nwait 0.1", point.x, point.y));
    EXPECT_EQ(Experience(), experience) << cash->refToModel->name;
    EXPECT_EQ(Coins(), coins) << cash->refToModel->name;

    // Asked at the place just tapped. It is empty when nothing was found there, and the furniture
    // may be null when the thing is no furniture.
    const std::optional<RayHit> seen = ShopTaps::TappedThing();
    const ElementPtr piece = seen ? ShopTaps::FurnitureOf(*seen) : nullptr;
    // The coin and experience checks above hold for all registers, but only other furniture is
    // compared with where she is heading.
    if (!piece || piece->elementForCustomer || piece->cashRegister) continue;
    ++behindFurniture;
    const ElementPtr& heading = SC::humanManager->goToElement;
    EXPECT_TRUE(heading && heading->id == piece->id)
        << cash->refToModel->name << ": " << piece->refToModel->name << " behind";
  }
  // At least one register must have had such a piece behind its coins, or the comparison above was
  // never made.
  EXPECT_GT(behindFurniture, 0);
}

/// Collected, a register shows no coins: a tap where they were is for what is seen there and earns nothing. A tap on
/// the register itself still collects it, empty as it is, for its 10 experience.
TEST_F(ShopTapsTest, AnEmptyRegisterGivesNothingForATapWhereItsCoinsWere) {
  OpenStartingShop();
  const ElementPtr cash = SC::storageManager->listOfCashRegisters.at(0);
  const std::string name = cash->refToModel->name;
  // Worked out before the first tap, while the coins still show.
  const Vec2 coinsWere = OnScreen(cash->refToModel->Find("Money"));
  Drive("tap " + name + "/Money\nwait 1");
  const int experience = Experience();
  const int coins = Coins();
  // The first collecting must have earned experience; otherwise the unchanged number below would
  // say nothing about the second tap.
  ASSERT_GT(experience, 0);
  Drive(fmt::format("tap {} {}\nwait 0.5", coinsWere.x, coinsWere.y));
  EXPECT_EQ(Experience(), experience);
  EXPECT_EQ(Coins(), coins);

  Drive("tap " + name + "/Model/Focus\nwait 0.5");
  EXPECT_EQ(Experience(), experience + 10);
  EXPECT_EQ(Coins(), coins);
  // Its next takings are collected as ever.
  SC::storageManager->AddCashToCashRegister(40, cash->id);
  Drive("tap " + name + "/Model/Focus\nwait 0.5");
  EXPECT_EQ(Coins(), coins + 40);
}

TEST_F(ShopTapsTest, ATapOnARacksArrowHangsTheChosenOrderThere) {
  OpenQuietFullShop();
  StorageManager& storage = *SC::storageManager;
  const ElementPtr rack = FirstWhere(storage.listOfRacks, [](const ElementPtr& el) {
    return el->rackForDresses && el->refToRackManager->countOfClothes > 0;
  });
  ASSERT_TRUE(rack);
  // An order of the same dress as already hangs there, so the new pieces can join the old and the
  // count can rise above what it was.
  const ClothesOrderPtr order = StoreArrivedOrder(rack->refToRackManager->currentOrder->XML_ID);
  storage.SetClothesOrderForSettingOnRack(order);
  SC::menuManager->ShowArrowsOnRacks(true);
  LookAt(rack);
  Wait(2);
  const int pieces = rack->refToRackManager->countOfClothes;
  Drive("tap " + rack->refToModel->name + "/Arrow/Face/Icon\nwait 0.5");
  // The tap itself hands the order to her, clears the choice and takes the arrow away; the pieces
  // follow only when she has brought them.
  EXPECT_TRUE(SC::humanManager->settingOrder);
  EXPECT_FALSE(storage.GetClothOrderForSettingOnRack());
  EXPECT_FALSE(rack->refToModel->Find("Arrow")->Active());
  EXPECT_TRUE(RunUntil([&] { return rack->refToRackManager->countOfClothes > pieces; }, 60));
}

/// A hold takes up the piece that a tap on the same place would be for: a register by its coins, not what stands
/// behind them.
TEST_F(ShopTapsTest, AHoldOnARegistersCoinsTakesUpTheRegister) {
  OpenQuietFullShop();
  for (const ElementPtr& cash : std::vector<ElementPtr>(SC::storageManager->listOfCashRegisters)) {
    // Puts coins in the register so that its sign shows and can be held.
    SC::storageManager->AddCashToCashRegister(40, cash->id);
    LookAt(cash);
    Wait(2);
    const Vec2 point = OnScreen(cash->refToModel->Find("Money"));
    Drive(fmt::format("hold {} {} 1.5\nwait 0.5", point.x, point.y));
    const ElementPtr& chosen = GlobalVariables::house->currentSelectedElement;
    EXPECT_TRUE(chosen && chosen->id == cash->id)
        << cash->refToModel->name << " gave " << (chosen ? chosen->refToModel->name : "nothing");
    Editor().CancelEditing();
    Wait(3);
  }
}

/// Where the faces of the signs that show lie on the screen, and whether each was slid there.
struct SignOnScreen {
  std::string path;
  Rect face;
  // Set when the sign has been moved from its resting place to keep clear of the counters.
  bool slid;
};

std::vector<SignOnScreen> SignsShown() {
  std::vector<SignOnScreen> shown;
  for (const Ref<ClearOfInterface>& sign : Scene::Root().GetAllInSubtree<ClearOfInterface>()) {
    if (!sign->node->Active()) continue;
    // Starts inside out, so the first corner included sets both ends. A sign with no visible
    // graphic stays empty and is left out below.
    Rect face{Vec2{unlimited}, Vec2{-unlimited}};
    for (const Ref<Graphic>& part : sign->node->GetAllInSubtree<Graphic>()) {
      // Hidden or disabled parts take no room on the screen and must not widen the face.
      if (!part->node->Active() || !part->Enabled()) continue;
      const Rect area = part->node->Get<UiRect>()->ScreenArea();
      face.Include(area.min);
      face.Include(area.max);
    }
    if (!face.Empty()) shown.push_back({sign->node->Path(), face, sign->Slid()});
  }
  return shown;
}

/// Zoomed in, with a register's coins brought under the coin counter or just below it, among the racks at the back:
/// every sign slid out from under the counters lies apart from the others, and a tap on the coins collects them.
TEST_F(ShopTapsTest, SignsSlidFromUnderTheCountersLieApartAndTheCoinsAnswerForTheirRegister) {
  OpenQuietFullShop();
  const CameraManager& rig = *SC::cameraManager;
  const Rect counter = Scene::Find("Canvas")->Find("OnTopMenu/Money")->Get<UiRect>()->ScreenArea();
  int slid = 0;
  for (const float fieldOfView : {40.0F, rig.minZoom + 6}) {
    for (const float below : {0.0F, counter.Height()}) {
      for (const ElementPtr& cash : std::vector<ElementPtr>(SC::storageManager->listOfCashRegisters)) {
        SC::storageManager->AddCashToCashRegister(33, cash->id);
        // Set before the ray is made, since the field of view decides where a screen point looks.
        rig.mainCamera->fieldOfView = fieldOfView;
        const Ref<Node> money = cash->refToModel->Find("Money");
        // Where the coins would hang if they had not been slid. Using the present place instead
        // would aim at a sign that may already have moved.
        const Vec3 rest = money->Parent()->TransformPoint(money->Get<ClearOfInterface>()->Rest());
        const Ray ray = rig.mainCamera->ScreenPointToRay(counter.Center() - Vec2{0, below});
        // Goes along the ray to the height of the coins. From a height of 60 with a downward slope
        // of 0.8, a resting height of 12 gives (12 - 60) / -0.8 = 60 along the ray.
        const Vec3 there = ray.PointAt((rest.y - ray.origin.y) / ray.direction.y);
        // Moving the camera by the difference brings the resting place under the chosen screen
        // point. Both points are at one height, so the camera keeps its own: from (44, 12, 31) to
        // (50, 12, 40) it moves by (6, 0, 9).
        rig.cameraHolder->SetPosition(rig.cameraHolder->Position() + rest - there);
        Wait(1.5F);

        const std::string where = fmt::format("{} at {}, {} below", cash->refToModel->name, fieldOfView, below);
        const std::vector<SignOnScreen> signs = SignsShown();
        for (const SignOnScreen& one : signs) {
          slid += one.slid;
          for (const SignOnScreen& other : signs) {
            // A sign is not compared with itself, and two signs both at rest may overlap. A slid
            // sign is held against all the others, slid or not.
            if (&one == &other || !one.slid) continue;
            EXPECT_TRUE(one.face.Intersection(other.face).Empty()) << where << ": " << one.path << " on " << other.path;
          }
        }
        // Counts all that is in the register, not just the 33 added, since it may have held
        // takings before: 500 coins and 45 in the register must make 545.
        const int coins = Coins() + cash->amountOfCash;
        const Vec2 point = FaceOnScreen(money);
        // Cleared so that an offer from an earlier pass is not blamed on this tap.
        SC::houseManager->currentRackForSellingClothes = nullptr;
        Drive(fmt::format("tap {} {}\nwait 0.5", point.x, point.y));
        EXPECT_EQ(Coins(), coins) << where;
        EXPECT_FALSE(SC::houseManager->currentRackForSellingClothes) << where << ": a rack offers to sell";
      }
    }
  }
  // At least one sign must have been slid, or the overlap check had nothing to look at.
  EXPECT_GT(slid, 0);
}

}  // namespace
}  // namespace sorvane
