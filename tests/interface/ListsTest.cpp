/*
 * Plays the shop through taps and direct calls, then reads the items of its lists back from the
 * scene to check what they show. OpenAt sets up a shop first; a tap or a call on Lists() fills a
 * list, and Items or Names reads it by position or by name. Prices, levels, marks and pictures are
 * looked up by node path, so these tests depend on how the item nodes are named and nested. Timed
 * parts advance through Wait, which is why a check often follows a wait long enough for a panel or
 * a countdown to finish.
 */
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "interface/lists/ListNodes.h"
#include "interface/lists/ScrollItem.h"
#include "simulation/storage/StorageManager.h"
#include "support/ShopInterfaceTest.h"

namespace sorvane {
namespace {

using testing::ElementsAre;
// What Find returns is used unchecked, so the path has to exist below the item even when its node
// is switched off.
bool Shown(const Ref<Node>& item, std::string_view path) { return item->Find(path)->Active(); }
std::string TextOf(const Ref<Node>& item, std::string_view path) { return item->Find(path)->Get<Text>()->text; }

class ListsTest : public ShopInterfaceTest {
 protected:
  /// Lets a countdown of that many seconds run out, and answers in how many frames it showed a bar with no time.
  int BlankCountdownFrames(const Ref<Node>& item, std::string_view bar, std::string_view text, int seconds) {
    // Each frame is looked at before it is waited for, so the state at the call counts too. The
    // loop runs a second longer than the countdown, so a bar that outlives its text is caught: 3
    // seconds make 240 frames.
    int blank = 0;
    for (int frame = 0; frame < (seconds + 1) * 60; ++frame) {
      if (Shown(item, bar) && TextOf(item, text).empty()) ++blank;
      Wait(1.0F / 60);
    }
    return blank;
  }
};
// The sprite is what loading sets and closing clears, so its presence tells whether the item's
// picture is loaded.
bool HasPicture(const Ref<Node>& item) { return item->FindDescendant("Thumb")->Get<Image>()->sprite != nullptr; }

TEST(TimeText, RoundsHalvesToEvenAndLeavesOutWhatIsNotNeeded) {
  // Whole seconds come from rounding with halves to even: 500 ms gives 0 and so no text, 1,500
  // gives 2, 90,500 gives 90 (1m 30s) and 91,500 gives 92 (1m 32s). Seconds of zero are left out,
  // but the space after the minutes stays, as in "1m ".
  const std::vector<std::pair<int, std::string>> cases = {{0, ""},
                                                          {500, ""},
                                                          {1'500, "2s"},
                                                          {59'000, "59s"},
                                                          {60'000, "1m "},
                                                          {90'500, "1m 30s"},
                                                          {91'500, "1m 32s"},
                                                          {3'600'000, "1h 0m "},
                                                          {3'661'000, "1h 1m 1s"},
                                                          {-10'000, "-10s"}};
  for (const auto& [milliseconds, text] : cases) EXPECT_EQ(ScrollItem::ParseTime(milliseconds), text);
}

TEST_F(ListsTest, ShowsTheNextThreeLockedLevels) {
  OpenAt(5);
  // Only the level is filled in on these orders, since nothing else about them matters to the
  // result.
  const auto highest = [](std::initializer_list<int> levels) {
    std::vector<ClothesOrderPtr> orders;
    for (const int level : levels) orders.emplace_back(std::make_shared<ClothesOrder>())->level = level;
    return ScrollManger::ReturnMaxLevel(orders);
  };
  // The shop is at level 5. Of the levels above it, 6, 7 and 8 are the next three, with the
  // doubled 6 counted once. With just 12 and 20 above, the answer is the last of them, and with
  // none above it is the shop's own level.
  EXPECT_EQ(highest({1, 5, 6, 6, 7, 8, 9}), 8);
  EXPECT_EQ(highest({1, 12, 20}), 20);
  EXPECT_EQ(highest({1, 4}), 5);
}

TEST_F(ListsTest, ALockedElementShowsItsLevelAndOnlyExplainsItself) {
  OpenAt(1);
  Tap("InsertElementBtn");
  Tap("Inside/Racks");

  const std::vector<Ref<Node>> racks = Items(Menus().elementScroll);
  // Stops the test on another count, because the checks below pick racks by index.
  ASSERT_EQ(racks.size(), 4);
  EXPECT_EQ(TextOf(racks[0], "Content_Price_Level/Coin/Price"), "150");
  EXPECT_TRUE(Shown(racks[0], "QuestIndicator"));
  EXPECT_FALSE(Shown(racks[0], "Lv"));
  EXPECT_FALSE(Shown(racks[1], "Content_Price_Level/Coin"));
  EXPECT_EQ(TextOf(racks[1], "Lv/level"), "2");

  driver->Press(racks[1]);
  EXPECT_EQ(PopUps().idOfQuestion, Question::levelToBuy);
  // The level is joined to the sentence by a no-break space, so the two cannot be parted at a line
  // end.
  EXPECT_THAT(PopUps().question.text->text, testing::EndsWith("\u00A02"));
  // A locked element must not become the one being placed, or it could be had without reaching its
  // level.
  EXPECT_FALSE(GlobalVariables::house->currentSelectedElement);
}

TEST_F(ListsTest, PicturesLoadAsTheyComeIntoViewAlsoAfterARebuildOfTheSameLength) {
  OpenAt(30);
  Tap("InsertElementBtn");
  // Both categories fill the same scroll one after the other, so the second pass would show
  // pictures or positions left over from the first.
  for (const std::string category : {"Walls", "Floors"}) {
    Tap("Inside/" + category);
    const std::vector<Ref<Node>> paints = Items(Menus().elementScroll);
    EXPECT_TRUE(HasPicture(paints.front())) << category;
    EXPECT_FALSE(HasPicture(paints.back())) << category;

    // The scroll is moved by the material's id, which is read from the item itself so that the
    // test does not depend on how many paints there are.
    const int lastId = paints.back()->Get<ScrollItem>()->currentHouseMaterial->XML_ID;
    Lists().FocusScrollToElement(lastId, ListNodes::ViewOf(Menus().elementScroll));
    Wait(1);
    EXPECT_TRUE(HasPicture(paints.back())) << category;
    // Scrolling away does not unload a picture that has been seen while the list stays open.
    EXPECT_TRUE(HasPicture(paints.front())) << category;
    Tap("ElementScroll/Back");
  }
}

TEST_F(ListsTest, AClosedListLetsGoOfItsPicturesAndShowsThemAgainWhenItOpens) {
  OpenAt(30);
  Tap("InsertElementBtn");
  Tap("Inside/Lamps");
  const Ref<Node> first = Items(Menus().elementScroll).front();
  ASSERT_TRUE(HasPicture(first));
  // A weak pointer, because a strong one would itself keep the texture alive and the check after
  // closing could not succeed.
  const std::weak_ptr<Texture> picture = first->FindDescendant("Thumb")->Get<Image>()->sprite->texture;

  Tap("ElementScroll/Close");
  // Leaves time for the list to close before its pictures are expected gone. On failure the number
  // of remaining owners is printed.
  Wait(1.5);
  EXPECT_TRUE(picture.expired()) << picture.use_count();
  Tap("InsertElementBtn");
  Tap("Inside/Lamps");
  EXPECT_TRUE(HasPicture(Items(Menus().elementScroll).front()));
}

TEST_F(ListsTest, StoresOfferOnlyDesignedDressesAndTheDesignListShowsTheRest) {
  OpenAt(2);
  Designed(1002);
  Tap("StorageBtn");
  Tap("FreeSlot_0");
  // One dress has been designed, so a single store has something to sell and the others are left
  // out.
  EXPECT_THAT(Names(Menus().ordersCategoryScroll), ElementsAre("Petal & Pin"));
  driver->Press(Items(Menus().ordersCategoryScroll).front());
  Wait(0.5F);
  EXPECT_THAT(Names(Menus().ordersScroll), ElementsAre("Order_1002"));

  Tap("OrdersScroll/Close");
  Tap("TryClothesBtn");
  EXPECT_THAT(Names(Menus().ordersCategoryScrollChangeClothes), ElementsAre("Petal & Pin", "Marina Bay", "Sugar Pop"));
  const std::vector<Ref<Node>> designs = Items(Menus().ordersScrollChangeClothes);
  // The five designs are checked by position below: the first still costs its learning price, the
  // second has no price, the third shows a level, and the last already has its picture.
  ASSERT_EQ(designs.size(), 5);
  EXPECT_EQ(TextOf(designs[0], "Content_Price_Level/Coin/Price"), std::to_string(Dress(1001)->learningPrice));
  EXPECT_FALSE(Shown(designs[1], "Content_Price_Level/Coin"));
  EXPECT_TRUE(Shown(designs[2], "Lv"));
  EXPECT_TRUE(HasPicture(designs[4]));

  Tap("ChangeClothes/Card/TabMode/ByCategory");
  EXPECT_THAT(Names(Menus().ordersCategoryScrollChangeClothes), ElementsAre("Dresses"));
  // Sorted by category, dresses of different stores share one tab. Others may stand in it too, so
  // a superset is enough.
  EXPECT_THAT(Names(Menus().ordersScrollChangeClothes), testing::IsSupersetOf({"Order_1001", "Order_1003"}));
}

TEST_F(ListsTest, ADesignCountsDownToTheEndAndTheDressSheWearsOffersNoTry) {
  OpenAt(2);
  Tap("TryClothesBtn");
  // Looks the item up anew at each use, since a refresh of the list may give the dress another
  // node.
  const auto design = [&](int xmlId) { return Dress(xmlId)->refToScrollItem; };
  const Ref<Node> first = design(1001);
  driver->Press(first);
  PopUps().PopUpClickedOk();
  ASSERT_TRUE(Shown(first, "UnderWay"));
  // The helper runs a second past the design time, so the design is finished when it returns,
  // which the next check relies on.
  EXPECT_EQ(BlankCountdownFrames(first, "UnderWay", "Content_Price_Level/TimeTab/Time", Dress(1001)->timeForLearning),
            0);
  ASSERT_TRUE(Dress(1001)->learned);
  EXPECT_FALSE(Shown(first, "UnderWay"));
  EXPECT_TRUE(Shown(first, "Owned"));

  // The starting shop dresses her in the daisy dress.
  Designed(1002);
  Lists().RefreshOrdersScrollChangeClothes();
  Wait(0.2F);
  // "Owned" marks a designed dress that she can put on, so the one she is wearing lacks it
  // although it is designed.
  EXPECT_FALSE(Shown(design(1002), "Owned"));
  driver->Press(design(1001));
  // Agreeing puts the pressed dress on, so the marks of the two dresses change places.
  PopUps().PopUpClickedOk();
  EXPECT_FALSE(Shown(design(1001), "Owned"));
  EXPECT_TRUE(Shown(design(1002), "Owned")) << "What she took off can be tried again.";
}

TEST_F(ListsTest, TheTabModeButtonsAndTheTrayTitleShowHowTheTabsAreSorted) {
  OpenAt(2);
  Designed(1001);
  Tap("StorageBtn");
  Tap("FreeSlot_0");
  const Ref<Node> tray = Menus().ordersCategoryScroll;
  // Checks both marks each time, so that two lit buttons or none would fail as well as the wrong
  // one.
  const auto sortedBy = [&](const Ref<Node>& panel, bool byCategory) {
    EXPECT_EQ(Shown(panel, "TabMode/ByStore/Selection"), !byCategory);
    EXPECT_EQ(Shown(panel, "TabMode/ByCategory/Selection"), byCategory);
  };
  sortedBy(tray, false);
  EXPECT_TRUE(Shown(tray, "Tab/_stores"));
  EXPECT_FALSE(Shown(tray, "Tab/_categories"));

  Tap("OrdersCategoryScroll/TabMode/ByCategory");
  sortedBy(tray, true);
  EXPECT_FALSE(Shown(tray, "Tab/_stores"));
  EXPECT_EQ(TextOf(tray, "Tab/_categories"), "Categories");

  Tap("OrdersCategoryScroll/Close");
  Tap("TryClothesBtn");
  const Ref<Node> card = Menus().changeClothes->node->Find("Card");
  // The mode picked on the tray also holds for the card, and the one picked on the card changes
  // the tray back, although the tray is closed by then. Both panels share one setting.
  sortedBy(card, true);
  Tap("ChangeClothes/Card/TabMode/ByStore");
  sortedBy(card, false);
  sortedBy(tray, false);
}

TEST_F(ListsTest, AnOrderTakesThePickedSlotOnceAndThenTheLowestFreeOne) {
  OpenAt(2);
  // Goes through the question as a player would, so each call either pays and fills a slot or ends
  // in a refusal.
  const auto order = [&] {
    Lists().ClickedOnOrder(Designed(1001));
    PopUps().PopUpClickedOk();
  };
  Tap("StorageBtn");
  Tap("FreeSlot_2");
  order();
  order();
  // The list is in slot order and the number in a name is the order's. The first order, _0, took
  // the picked slot 2; the pick was then used up, so _1 went to slot 0, the lowest free one.
  EXPECT_THAT(Names(Menus().orderedClothesScroll), ElementsAre("_1", "FreeSlot_1", "_0", "BuySlot"));

  order();
  // Read after the third order has filled the last slot, so that a charge for the refused fourth
  // one would show.
  const int coins = Coins();
  order();
  EXPECT_EQ(SC::storageManager->listOfOrderedClothesInStorage.size(), 3);
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(PopUps().question.text->text, "You don't have free slots");
}

TEST_F(ListsTest, AnArrivedOrderMarksTheRacksThatCanTakeIt) {
  OpenAt(2);
  Lists().ClickedOnOrder(Designed(1001));
  PopUps().PopUpClickedOk();
  const Ref<Node> item = Items(Menus().orderedClothesScroll).front();
  Wait(2);
  // Two seconds have passed, so an order of 30 seconds would show the text for 28,000 ms.
  EXPECT_EQ(TextOf(item, "Time/ParsedTime"), ScrollItem::ParseTime((Dress(1001)->numOfSecToFinishOrder - 2) * 1000));
  EXPECT_EQ(BlankCountdownFrames(item, "Time", "Time/ParsedTime", Dress(1001)->numOfSecToFinishOrder), 0);
  EXPECT_FALSE(Shown(item, "Time"));

  driver->Press(item);
  Wait(0.1F);
  // The message is followed by a space and an optional comment; with no comment the space remains
  // at the end.
  EXPECT_EQ(Menus().textOfAlert->text, "No free racks ");

  const ElementPtr rack = Buy("Racks", 1, {30, 0, 40});
  // A rack still being built takes no clothes, so its creation time has to run out before the
  // order is clicked again.
  Wait(static_cast<float>(rack->numOfSecForCreation) + 1);
  Lists().ClickedOnOrderedClothes(SC::storageManager->listOfOrderedClothesInStorage.front());
  EXPECT_TRUE(Shown(rack->refToModel, "Arrow"));
  Menus().ShowArrowsOnRacks(false);
  EXPECT_FALSE(Shown(rack->refToModel, "Arrow"));
  // Hiding the arrows also forgets the order that was waiting for a rack, so a later tap on a rack
  // cannot hang it there.
  EXPECT_FALSE(SC::storageManager->GetClothOrderForSettingOnRack());
}

}  // namespace
}  // namespace sorvane
