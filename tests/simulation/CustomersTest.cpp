/*
 * Lets customers into a shop cut down to what each case needs and follows the pieces they take,
 * pay for, put back or drop. Most cases trim the furniture lists with KeepOnly, bring customers in
 * with LetOneIn and run until the shop is empty. Pieces on the racks and pieces sold are then held
 * against an earlier count. The order of steps is the point of many cases: furniture changed
 * before she comes in shapes her visit, while furniture changed afterwards takes her by surprise.
 */
#include <set>

#include "core/LanguageManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "interface/menus/MenuManager.h"
#include "simulation/ShopTest.h"
#include "simulation/customers/Need.h"
#include "simulation/customers/QueueManager.h"

namespace sorvane {
namespace {

class CustomersTest : public ShopTest {
 protected:
  static CustomersManager& Shop() { return *SC::customersManger; }

  /// One rack, and one of each thing that has a queue.
  ElementPtr OpenSmallShop() {
    OpenQuietFullShop();
    for (const auto* list : {&Shop().listOfElementsForCustomers, &Shop().listOfCashRegisters,
                             &Shop().listOfDressingRooms, &Shop().listOfMirrors}) {
      KeepOnly(*list, 1);
    }
    return Shop().listOfElementsForCustomers.front();
  }

  // Returns at a moment when she holds a piece and is not busy, so whatever the test changes next
  // meets her between two actions. The check is an EXPECT because an ASSERT cannot be used in a
  // function that returns a value.
  Ref<CustomerManager> CustomerWithAPiece() {
    const Ref<CustomerManager> customer = LetOneIn();
    EXPECT_TRUE(RunUntil([&] { return customer->buyFromOrder && !customer->Busy(); }, 40));
    return customer;
  }

  bool EverybodyLeaves(float seconds) {
    return RunUntil([] { return Shop().createdCustomers.empty(); }, seconds);
  }

  // Compares the two parallel lists spot by spot: a spot must be visible exactly when it is marked
  // free. A spot both hidden and marked taken passes as well; only a disagreement fails.
  static bool AllSpotsAreBack(const ElementObject& element) {
    for (std::size_t spot = 0; spot < element.positionForHuman.size(); ++spot) {
      if (element.positionForHuman[spot]->ActiveSelf() != element.freePositionForHuman[spot]) return false;
    }
    return true;
  }
};

TEST_F(CustomersTest, NobodyComesBeforeTheTutorialIsOverOrWithoutARack) {
  options.settings = {"tutorial=Finished"};
  Start();
  Wait(20);
  EXPECT_THAT(Shop().createdCustomers, testing::IsEmpty());

  Buy("Racks", 1, {30, 0, 40});
  EXPECT_TRUE(RunUntil([] { return !Shop().createdCustomers.empty(); }, 15));
}

TEST_F(CustomersTest, OnlyOneOfThreeGetsTheLastPiece) {
  const ElementPtr rack = OpenSmallShop();
  Thin(rack, 1);
  for (int customer = 0; customer < 3; ++customer) LetOneIn();

  ASSERT_TRUE(EverybodyLeaves(150));
  // Three customers compete for one piece: one sale and an empty rack mean that the other two left
  // with nothing and the count did not drop below zero.
  EXPECT_EQ(PiecesSold(), 1);
  EXPECT_EQ(PiecesOnRacks(), 0);
  EXPECT_TRUE(AllSpotsAreBack(*rack));
}

TEST_F(CustomersTest, ARackStockedAfterShePlannedGivesHerNoSecondPiece) {
  OpenQuietFullShop();
  KeepOnly(Shop().listOfElementsForCustomers, 2);
  const std::vector<ElementPtr> racks = Shop().listOfElementsForCustomers;
  // This rack is empty while the customers come in and is filled only afterwards. Two visiting
  // places let a plan cover both racks.
  Thin(racks[0], 0);
  Shop().maxVisitingPlaces = 2;
  for (int customer = 0; customer < 6; ++customer) LetOneIn();
  racks[0]->refToRackManager->SetOrderToRack(Dress(1004), 10);

  const int pieces = PiecesOnRacks();
  ASSERT_TRUE(EverybodyLeaves(200));
  // Without a single sale the sum below would hold even if nobody had touched a rack.
  EXPECT_GT(PiecesSold(), 0);
  // A piece is either on a rack or sold once everybody has gone. A second piece taken and not paid
  // for would leave the sum one short.
  EXPECT_EQ(PiecesOnRacks() + PiecesSold(), pieces);
}

TEST_F(CustomersTest, WithNowhereToPayShePutsThePieceBack) {
  const ElementPtr rack = OpenSmallShop();
  // Counted before she takes her piece, so the same number at the end means that it is back.
  const int pieces = PiecesOnRacks();
  CustomerWithAPiece();
  KeepOnly(Shop().listOfCashRegisters, 0);

  ASSERT_TRUE(EverybodyLeaves(150));
  EXPECT_EQ(PiecesOnRacks(), pieces);
  EXPECT_TRUE(AllSpotsAreBack(*rack));
}

TEST_F(CustomersTest, SheWaitsOnlyAMomentAtARackWithNoFreeSpot) {
  const ElementPtr rack = OpenSmallShop();
  const int pieces = PiecesOnRacks();
  const Ref<CustomerManager> customer = CustomerWithAPiece();
  KeepOnly(Shop().listOfCashRegisters, 0);
  // Without a register she has to bring the piece back, and with all spots hidden she finds no
  // place to stand at the rack.
  for (const Ref<Node>& spot : rack->positionForHuman) spot->SetActive(false);

  ASSERT_TRUE(RunUntil([&] { return customer->waitOnElement == rack; }, 120));
  // She gets ten seconds from when she begins to wait, although no spot has been shown again by
  // the test.
  EXPECT_TRUE(RunUntil([&] { return PiecesOnRacks() == pieces; }, 10));
}

TEST_F(CustomersTest, TenComplaintsOfOneKindRaiseAnAlert) {
  OpenQuietFullShop();
  // Calls build on each other, as the same shop runs on between them. Ten, nine and nine
  // complaints about other needs open nothing, then a single `empty` opens the alert, with the
  // text about racks without clothes.
  const auto complain = [this](std::string_view need, int times) {
    for (int complaint = 0; complaint < times; ++complaint) Shop().ShowMessage(need);
    Wait(0.1F);
    return SC::menuManager->alertAnim->GetBool("Open");
  };
  EXPECT_FALSE(complain(Need::jammed, 10));
  EXPECT_FALSE(complain(Need::mirror, 9));
  EXPECT_FALSE(complain(Need::jammed, 9));
  EXPECT_TRUE(complain(Need::empty, 1));
  EXPECT_THAT(SC::menuManager->textOfAlert->text,
              testing::StartsWith(LanguageManager::Instance()->MessageText(Message::noClothesOnRacks)));
}

TEST_F(CustomersTest, EachHasHerOwnLookAndKeepsHerSkinInEveryDress) {
  OpenQuietFullShop();
  const auto shown = [](const Ref<Node>& holder) {
    return std::ranges::count_if(holder->Children(), [](const auto& one) { return one->ActiveSelf(); });
  };
  std::set<HairType> hairdos;
  for (int xmlId = 1001; xmlId <= 1030; ++xmlId) {
    CustomerManager& customer = *LetOneIn();
    hairdos.insert(customer.hair);
    // At most one hat is shown, and only on a customer with a single hair object and no ponytail;
    // everybody else must have none.
    EXPECT_LE(shown(customer.rootToHats),
              customer.hairObjects.size() == 1 && customer.hair != HairType::Ponytail ? 1 : 0);

    // The hand serves as the reference: the skin on the dress top must be this very material,
    // whatever she wears.
    const MaterialPtr skin = customer.leftHand->Get<Renderer>()->FirstMaterial();
    for (const ClothesOrderPtr& outfit : {Dress(1003), Dress(xmlId), customer.defaultClothes}) {
      customer.SetClothOrderToParts(customer.dressParts, outfit);
      const Renderer& top = *customer.dressTopHolder->Get<Renderer>();
      // This one model has its skin in slot 0 and its fabric in slot 1; the other tops have them
      // the other way round.
      const bool skinFirst = outfit->desingOfParts.front()->nameOfModel == "DressTop01Back02";
      EXPECT_EQ(top.materials.at(skinFirst ? 0 : 1), skin);
      EXPECT_NE(top.materials.at(skinFirst ? 1 : 0)->GetTexture("_MainTex"), nullptr);
    }
  }
  EXPECT_THAT(hairdos, testing::SizeIs(3));
}

TEST_F(CustomersTest, WithNoEverydayOutfitInTheDataTheShopPlaysOnWithoutCustomers) {
  UseCopyOfData();
  const Path clothes = options.data / "Resources/XML/ClothOrders.xml";
  const std::string shipped = Files::Read(clothes).value();
  std::string allSold = shipped;
  const std::string standard = "storeId=\"-1\"";
  // The search resumes where the last replacement was made. It still comes to an end, because the
  // new text no longer matches what is searched for.
  for (std::size_t at = 0; (at = allSold.find(standard, at)) != std::string::npos;) {
    allSold.replace(at, standard.size(), "storeId=\"0\"");
  }
  // A missing file stops the start, as every missing catalogue does.
  for (const auto& [how, text] : std::initializer_list<std::pair<const char*, std::string>>{
           {"emptied", "<Orders/>"}, {"every entry sold", allSold}}) {
    SCOPED_TRACE(how);
    // The home is wiped so that the second round starts from the same save as the first, not from
    // what the first left behind.
    std::filesystem::remove_all(options.home);
    UseHome("full-shop");
    ASSERT_TRUE(Files::Write(clothes, text));
    // Created before Start so that messages logged during loading are caught too.
    const LogCapture log;
    Start();
    // Longer than one interval between customers, so somebody would have been due by now.
    Wait(SC::customersManger->durationBetwenCreation + 5);
    EXPECT_THAT(Shop().createdCustomers, testing::IsEmpty());
    EXPECT_THAT(log.errors, testing::IsEmpty());
    EXPECT_TRUE(log.Has("no everyday outfit"));
    Quit();
  }
  ASSERT_TRUE(Files::Write(clothes, shipped));
}

TEST_F(CustomersTest, SheDropsAPieceWhoseRackWasSold) {
  const ElementPtr rack = OpenSmallShop();
  CustomerWithAPiece();
  // She already holds the piece when its rack goes. With the registers gone as well she can
  // neither pay nor put it back, so it is counted as dropped.
  Sell(rack);
  KeepOnly(Shop().listOfCashRegisters, 0);

  ASSERT_TRUE(EverybodyLeaves(150));
  EXPECT_EQ(Shop().droppedPieces, 1);
}

TEST_F(CustomersTest, ThoseWhoQueueOrParkGoOnWhenTheRegisterIsMovedOrSold) {
  OpenQuietFullShop();
  KeepOnly(Shop().listOfCashRegisters, 1);
  const ElementPtr till = Shop().listOfCashRegisters.front();
  const int pieces = PiecesOnRacks();
  const auto jams = [&] {
    // A jam needs both a full queue and at least one customer waiting for a place in it.
    return RunUntil([&] { return till->refToQueueManager->full && Shop().CountOfCustomerWaitingOnEl(till) > 0; }, 120);
  };
  // A slower register lets the queue fill up faster than it is served.
  till->wait = 12;
  for (int customer = 0; customer < 16; ++customer) LetOneIn();

  ASSERT_TRUE(jams());
  Move(till, {50, 0, 80});
  const int soldBefore = PiecesSold();
  // One more sale could come from a customer already being served, so at least two are asked for.
  EXPECT_TRUE(RunUntil([&] { return PiecesSold() > soldBefore + 1; }, 45));
  EXPECT_LT(distance(till->refToQueueManager->customers.at(0)->node->Position(), Vec3{50, 0, 80}), 20);

  Sell(till);
  ASSERT_TRUE(EverybodyLeaves(200));
  // Those who lost the register put their pieces back, so none may be missing from the sum.
  EXPECT_EQ(PiecesOnRacks() + PiecesSold(), pieces);
}

}  // namespace
}  // namespace sorvane
