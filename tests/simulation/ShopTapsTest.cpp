#include <fmt/format.h>

#include "core/Layers.h"
#include "core/Lists.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "interface/camera/CameraManager.h"
#include "simulation/ShopTest.h"
#include "simulation/people/HumanManager.h"
#include "simulation/storage/BoxManager.h"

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
  void OpenStartingShop() {
    options.settings = {"tutorial=Finished", "RewardedDay=1", "RewardedDate=2027-01-31T11:00:00+00:00"};
    Start();
    ASSERT_TRUE(RunUntil([] { return SC::cameraManager->finishStartLerpingRot; }, 8));
    Wait(3);
  }

  static ElementPtr Named(const std::string& name) {
    return FirstWhere(Storey().listOfElements, [&](const ElementPtr& el) { return el->refToModel->name == name; });
  }

  void Turn(float degrees) {
    if (degrees == 0) return;
    Drive(fmt::format("twist {}", degrees));
    Wait(2);
  }

  /// A point of the open screen where the element is the nearest furniture under the pointer, and a piece of the
  /// furniture that a ray looked for first lies behind it.
  static std::optional<Vec2> InFrontOfOther(const ElementPtr& front) {
    constexpr LayerMask furniture =
        GlobalVariables::layerElement | GlobalVariables::layerWallElement | GlobalVariables::layerHolder;
    const Camera& camera = *SC::cameraManager->mainCamera;
    const auto isFront = [&](const RayHit& hit) {
      const ElementPtr element = ElementObject::ReturnElement(hit.node);
      return element->isHouseElement && element->id == front->id;
    };
    const auto other = [&](const RayHit& hit) { return hit.node->Layer() == Layers::element && !isFront(hit); };
    for (int x = 200; x < 1080; x += 4) {
      for (int y = 150; y < 620; y += 4) {
        const Vec2 point{x, y};
        const std::vector<RayHit> hits = Physics::RaycastAll(camera.ScreenPointToRay(point), furniture);
        if (hits.empty() || !isFront(hits.front())) continue;
        if (std::ranges::any_of(hits, other)) return point;
      }
    }
    return std::nullopt;
  }

  void ExpectEachAnswers(const View& view) {
    Turn(view.twist);
    for (const std::string& name : view.elements) {
      const ElementPtr element = Named(name);
      ASSERT_TRUE(element) << name;
      const std::string stock = name + "/PanelHolder/Panel/Button";
      if (element->rackForDresses) Drive("until hidden " + stock + " 4");
      SC::humanManager->goToElement = nullptr;
      Drive("tap " + name + "/Model/Focus\nwait 0.1");
      if (element->rackForDresses) {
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
    Drive("tap ShopGirl/Button\nwait 1\nexpect shown ChangeClothes\nexpect setting money = 1000");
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
  SC::storageManager->clothesOrderForSettingOnRack = nullptr;

  // A rug lets the tap through to the floor.
  Drive("tap Pouf_1/Model/Focus\nwait 0.1\ntap HeartRug_1/Model/Focus\nwait 0.1");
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
  ASSERT_LT(aim.y, throughHerWaist);
  const Vec3 before = eye + (aim - eye) * ((eye.y - throughHerWaist) / (eye.y - aim.y));
  customer->node->SetPosition({before.x, 0, before.z});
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
    for (const ElementPtr& table : std::vector<ElementPtr>(Storey().listOfElements)) {
      const std::optional<Vec2> point = table->IsHolder() ? InFrontOfOther(table) : std::nullopt;
      if (!point || ++tried > 3) continue;
      Drive(
          fmt::format("{} {} {}{}\nwait 0.5", fromAbove ? "tap" : "hold", point->x, point->y, fromAbove ? "" : " 1.5"));
      const ElementPtr& chosen = GlobalVariables::house->currentSelectedElement;
      EXPECT_TRUE(chosen && chosen->id == table->id) << table->refToModel->name << (fromAbove ? " from above" : " held")
                                                     << " gave " << (chosen ? chosen->refToModel->name : "nothing");
      Editor().CancelEditing();
      Wait(fromAbove ? 0.5F : 3);  // A hold leaves the top view again.
    }
    EXPECT_GT(tried, 0) << fromAbove;
  }
}

}  // namespace
}  // namespace sorvane
