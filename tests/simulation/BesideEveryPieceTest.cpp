#include <fmt/format.h>

#include <set>

#include "core/CategoryNames.h"
#include "core/Input.h"
#include "core/Layers.h"
#include "core/Lists.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "interface/camera/CameraManager.h"
#include "simulation/ShopTaps.h"
#include "simulation/ShopTest.h"
#include "simulation/people/HumanManager.h"
#include "simulation/people/HumanMoveManager.h"
#include "simulation/storage/StorageManager.h"
#include "world/building/Floor.h"

namespace sorvane {
namespace {

/// One who uses a piece stands no farther than this from the nearest cell that it covers.
constexpr float besideCell = 16;
constexpr float halfCell = 5;

/// Taps are looked for this far about each part of a piece on the screen, at these steps.
constexpr int aroundPixels = 8;
constexpr int gridPixels = 4;

/// Camera turns after which each piece is tried again: the view the shop opens with, and the shop seen from behind.
constexpr std::array views{0.0F, 180.0F};

/// Every piece of a shop, the shop girl sent to each by a tap from each view, and customers to each of theirs. What is
/// written down is where one of them ended wrongly.
class BesideEveryPieceTest : public ShopTest {
 protected:
  void OpenFullShop() {
    OpenQuietFullShop();
    ASSERT_TRUE(RunUntil([] { return SC::cameraManager->finishStartLerpingRot; }, 8));
  }

  static ElementPtr Named(const std::string& name) {
    return FirstWhere(Pieces(), [&](const ElementPtr& piece) { return piece->refToModel->name == name; });
  }

  static std::vector<ElementPtr> Pieces() {
    std::vector<ElementPtr> pieces = Storey().listOfElements;
    std::ranges::copy(Storey().listOfWallElements, std::back_inserter(pieces));
    return pieces;
  }

  void Turn(float degrees) {
    if (degrees == 0) return;
    Drive(fmt::format("twist {}", degrees));
    Wait(2);
  }

  /// Taps the piece where it shows, as a player would, and waits for her to stop. A tap may send her to the piece, or
  /// through it to the floor under it, as a tap on a shop window's mannequins does. False when no tap on it sends her.
  bool SendTheGirl(const ElementObject& piece) {
    HumanManager& girl = *SC::humanManager;
    for (const Vec2& point : WhereItShows(piece)) {
      girl.goToElement = nullptr;
      girl.moveCustomerToObj = false;
      driver->Press(point);
      Wait(0.1F);
      const bool toIt = girl.goToElement && girl.goToElement->id == piece.id;
      const bool underIt = !girl.goToElement && girl.moveCustomerToObj && NearestCell(piece, girl.moveToPos) < halfCell;
      if (!toIt && !underIt) continue;
      EXPECT_TRUE(RunUntil([&] { return !girl.moveCustomerToObj; }, 30)) << piece.refToModel->name;
      return true;
    }
    return false;
  }

  /// Flat distance from the point to the middle of the nearest cell that the piece covers.
  static float NearestCell(const ElementObject& piece, const Vec3& point) {
    float nearest = unlimited;
    for (const Ref<Node>& cell : piece.busyPositions) {
      nearest = std::min(nearest, length(Flattened(cell->Position() - point)));
    }
    return nearest;
  }

  /// Points of the screen where a tap is meant for the piece, or falls through it to the floor under it: about the
  /// parts of its model and the cells it covers.
  static std::vector<Vec2> WhereItShows(const ElementObject& piece) {
    const Camera& camera = *SC::cameraManager->mainCamera;
    std::vector<Vec3> marks;
    const std::function<void(const Ref<Node>&)> add = [&](const Ref<Node>& part) {
      marks.push_back(part->Position());
      for (const Ref<Node>& child : part->Children()) add(child);
    };
    add(piece.refToModel->Find("Model"));
    for (const Ref<Node>& cell : piece.busyPositions) marks.push_back(cell->Position() + worldUp * 2.0F);

    // The pointer is put on each point in turn, to ask what a tap there would be meant for.
    const Vec3 pointer = Input::mousePosition;
    std::vector<Vec2> points;
    for (const Vec3& mark : marks) {
      const Vec2 middle{camera.WorldToScreen(mark)};
      for (int x = -aroundPixels; x <= aroundPixels; x += gridPixels) {
        for (int y = -aroundPixels; y <= aroundPixels; y += gridPixels) {
          const Vec2 point = middle + Vec2{x, y};
          if (!OnTheScreen(point)) continue;
          Input::mousePosition = {point, 0};
          if (IsMeantFor(piece, ShopTaps::TappedThing())) points.push_back(point);
        }
      }
      if (!points.empty()) break;
    }
    Input::mousePosition = pointer;
    return points;
  }

  /// A player taps only what the window shows. A point beyond its edges would tap whatever the ray through it meets.
  static bool OnTheScreen(const Vec2& point) {
    const Vec2 size = Screen::Size();
    return point.x >= 0 && point.y >= 0 && point.x < size.x && point.y < size.y;
  }

  static bool IsMeantFor(const ElementObject& piece, const std::optional<RayHit>& hit) {
    if (!hit) return false;
    if (hit->node->Layer() == Layers::floor) return NearestCell(piece, hit->point) < halfCell;
    const ElementPtr tapped = ElementObject::ReturnElement(hit->node);
    return tapped && tapped->id == piece.id;
  }

  /// Lets a customer in, sends her to the piece alone, and waits for her to stand still there.
  bool SendACustomer(const ElementPtr& piece) {
    const Ref<CustomerManager> customer = LetOneIn();
    if (!customer) return false;
    customer->listOfHouseElements = {piece};
    customer->LookNextElement();
    const bool arrives = RunUntil(
        [&] { return customer->goToElement == piece && !customer->moveCustomerToObj && !customer->waitOnElement; }, 60);
    const Vec3 at = customer->node->Position();
    customer->RemoveCustomerFromRow();
    customer->EnableRefToHumanPos(true);
    std::erase(SC::customersManger->createdCustomers, customer);
    customer->node->DestroyNow();
    if (arrives) Judge(*piece, at, "a customer");
    return arrives;
  }

  /// Writes down where one who was sent to the piece ended, unless it is inside the shop, beside the piece, with no
  /// wall between the two.
  void Judge(const ElementObject& piece, const Vec3& at, std::string_view who) {
    const std::string name = fmt::format("{} at {} turned by {}", who, piece.refToModel->name, turned);
    if (!Physics::Raycast({at + worldUp * 5.0F, -worldUp}, GlobalVariables::layerFloorCell)) {
      misplaced.push_back(fmt::format("{}: outside the shop, at {:.0f} {:.0f}", name, at.x, at.z));
      return;
    }
    const Ref<Node> cell = *std::ranges::min_element(
        piece.busyPositions, {}, [&](const Ref<Node>& one) { return length(Flattened(one->Position() - at)); });
    const float away = length(Flattened(cell->Position() - at));
    if (away > besideCell) misplaced.push_back(fmt::format("{}: {:.1f} away", name, away));
    const Vec3 waist = worldUp * 3.0F;
    const Vec3 towards = cell->Position() + waist - (at + waist);
    const Ray sight{at + waist, Normalized(towards)};
    if (Physics::Raycast(sight, GlobalVariables::layerWall, length(towards) * 0.9F)) {
      misplaced.push_back(fmt::format("{}: behind a wall", name));
    }
  }

  /// Glides the view over the piece, as it glides to a rack that the player is shown, for a piece that lies beyond
  /// the window's edges.
  void BringIntoView(const ElementObject& piece) {
    SC::cameraManager->SetPositionToFocus(piece.CalculateCenterOfModel());
    Wait(2);
  }

  /// The girl to every piece that a tap sends her to, from every view, the view glided over it where it lies out of
  /// sight. A tap on a rack opens its panel and sends nobody, so racks are left to the customers.
  void SendTheGirlEverywhere() {
    for (const float view : views) {
      Turn(view - turned);
      turned = view;
      for (const ElementPtr& piece : Pieces()) {
        if (piece->elementForCustomer) continue;
        if (!SendTheGirl(*piece)) {
          BringIntoView(*piece);
          if (!SendTheGirl(*piece)) continue;
        }
        Judge(*piece, SC::humanManager->GetHumanPosition(), "the girl");
        sentTheGirl.insert(piece->refToModel->name);
      }
    }
  }

  /// Sends her, as a tap on it would, to every piece that others hide in both views.
  void SendTheGirlToTheHidden() {
    HumanManager& girl = *SC::humanManager;
    for (const std::string& name : SendsTheGirl()) {
      if (sentTheGirl.contains(name)) continue;
      const ElementPtr piece = Named(name);
      girl.goToElement = piece;
      girl.moveCustomerToObj = true;
      EXPECT_TRUE(RunUntil([&] { return !girl.moveCustomerToObj; }, 30)) << name;
      Judge(*piece, girl.GetHumanPosition(), "the girl, sent without a tap,");
    }
  }

  /// A customer to every piece of theirs. Where customers walk does not change with the view.
  void SendCustomersEverywhere() {
    for (const ElementPtr& piece : Pieces()) {
      const bool theirs = piece->elementForCustomer || piece->cashRegister || piece->dressingRoom || piece->mirror;
      if (!theirs) continue;
      EXPECT_TRUE(SendACustomer(piece)) << piece->refToModel->name;
    }
  }

  /// Floor pieces that a tap sends her to: all but racks, which open their panel, and rugs, which let taps through.
  static std::set<std::string> SendsTheGirl() {
    std::set<std::string> names;
    for (const ElementPtr& piece : Storey().listOfElements) {
      const bool walksThere = !piece->elementForCustomer && piece->category != CategoryNames::rugs;
      if (walksThere) names.insert(piece->refToModel->name);
    }
    return names;
  }

  float turned = 0;
  std::vector<std::string> misplaced;
  std::set<std::string> sentTheGirl;
};

TEST_F(BesideEveryPieceTest, FromHerRegisterTheVaseThePoufAndTheWindowsMannequinsKeepHerInside) {
  OpenStartingShop();
  const auto atHerPost = [post = SC::humanManager->GetHumanPosition()] {
    return length(Flattened(SC::humanManager->GetHumanPosition() - post)) < 2;
  };
  // Turned half round, the lamp hides the vase.
  const std::vector<std::pair<float, std::string>> taps{
      {0, "Vase_1"}, {0, "Pouf_1"}, {0, "DuetShowcase_1"}, {180, "Pouf_1"}, {180, "DuetShowcase_1"}};
  for (const auto& [view, name] : taps) {
    Turn(view - turned);
    turned = view;
    ASSERT_TRUE(RunUntil(atHerPost, 30)) << name;
    const ElementPtr piece = Named(name);
    ASSERT_TRUE(SendTheGirl(*piece)) << name << " turned by " << view;
    Judge(*piece, SC::humanManager->GetHumanPosition(), "the girl");
  }
  EXPECT_THAT(misplaced, testing::IsEmpty());
}

TEST_F(BesideEveryPieceTest, InTheStartingShopTheGirlStandsInsideBesideEveryPieceSheIsSentTo) {
  OpenStartingShop();
  SendTheGirlEverywhere();
  EXPECT_THAT(misplaced, testing::IsEmpty());
  for (const std::string& name : SendsTheGirl()) EXPECT_TRUE(sentTheGirl.contains(name)) << name << " sent nobody";
  EXPECT_TRUE(sentTheGirl.contains("DuetShowcase_1"));
}

TEST_F(BesideEveryPieceTest, InTheFullShopTheGirlStandsInsideBesideEveryPieceSheIsSentTo) {
  OpenFullShop();
  SendTheGirlEverywhere();
  SendTheGirlToTheHidden();
  EXPECT_THAT(misplaced, testing::IsEmpty());
}

TEST_F(BesideEveryPieceTest, InTheFullShopTheGirlHangsAnOrderOnEveryRackFromInsideBesideIt) {
  OpenFullShop();
  HumanManager& girl = *SC::humanManager;
  for (const ElementPtr& rack : SC::storageManager->listOfRacks) {
    Thin(rack, 0);
    girl.SetOrderEndElement(StoreArrivedOrder(1004), rack);
    ASSERT_TRUE(RunUntil([&] { return bool{girl.humanMover->currentBox}; }, 40)) << rack->refToModel->name;
    Vec3 at;
    ASSERT_TRUE(RunUntil(
        [&] {
          at = girl.GetHumanPosition();
          return !girl.humanMover->currentBox;
        },
        60))
        << rack->refToModel->name;
    Judge(*rack, at, "the girl with an order");
    ASSERT_TRUE(RunUntil([&] { return !girl.settingOrder; }, 30));
  }
  EXPECT_THAT(misplaced, testing::IsEmpty());
}

TEST_F(BesideEveryPieceTest, InTheFullShopCustomersStandInsideBesideEveryPieceOfTheirs) {
  OpenFullShop();
  SendCustomersEverywhere();
  EXPECT_THAT(misplaced, testing::IsEmpty());
}

}  // namespace
}  // namespace sorvane
