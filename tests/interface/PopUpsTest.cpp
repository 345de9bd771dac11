/*
 * Tests the questions and messages that come up over the shop, together with what agreeing to them
 * buys, refuses or leaves alone. A click on a list item raises a question, PopUpClickedOk or a tap
 * answers it, and the coins, gems and flags are then compared with what they were. Waiting times
 * are shortened by moving the start of a design into the past rather than by letting them run. The
 * later tests walk through the languages, and the last one also blocks the save file to see how a
 * failed save is told.
 */
#include <fmt/format.h>

#include "core/LanguageManager.h"
#include "core/Lists.h"
#include "engine/base/Strings.h"
#include "engine/platform/SaveState.h"
#include "engine/text/TextLayout.h"
#include "simulation/storage/StorageManager.h"
#include "support/ShopInterfaceTest.h"
#include "world/HouseManager.h"
#include "world/building/Room.h"

namespace sorvane {
namespace {

class PopUpsTest : public ShopInterfaceTest {
 protected:
  /// Starts a design of 600 seconds for 100 coins, and asks to skip it when that many have passed.
  static void AskToSkip(int xmlId, std::chrono::milliseconds passed) {
    // With 600 seconds and 100 coins, the price to skip is 100 times the seconds left over 600.
    // Both values are set on the dress itself, so they replace those from the game's data.
    Dress(xmlId)->timeForLearning = 600;
    Dress(xmlId)->learningPrice = 100;
    Dress(xmlId)->learning = true;
    Dress(xmlId)->startLearning = Clock::Now() - passed;
    Lists().ClickedOnOrder(Dress(xmlId));
  }
};

using namespace std::chrono_literals;

TEST_F(PopUpsTest, ASkipCostsTheShareOfTheWaitThatIsLeft) {
  OpenAt(2);
  // The seconds left are 450, 75 and 81, which make 75, 12.5 and 13.5 coins. Halves go to the even
  // number, hence 12 and 14.
  for (const auto& [passed, price] : {std::pair{150s, "75"}, {525s, "12"}, {519s, "14"}}) {
    AskToSkip(1001, passed);
    EXPECT_EQ(PopUps().argumentText->text, price);
  }
  Wait(0.5F);
  Tap("PriceBtn");
  // Charges the price of the last form that was opened, not those of the two before it.
  EXPECT_EQ(Coins(), startCoins - 14);
  EXPECT_TRUE(Dress(1001)->learned);

  // With 0.8 seconds left the share would come to no coins at all, so no form is offered.
  AskToSkip(1002, 599'200ms);
  EXPECT_FALSE(PopUps().skipWaiting.IsOpen());
}

TEST_F(PopUpsTest, TheSkipFormClosesWithItsWaitAndLeavesNoTimerBehind) {
  OpenAt(2);
  AskToSkip(1001, 597s);
  // Three seconds were left, so the form is gone with just under one still to wait.
  Wait(2.1F);
  EXPECT_FALSE(PopUps().skipWaiting.IsOpen());

  // Opens a second form and closes it by hand before its wait is over. The wait below then passes
  // the moment when it would have closed itself, and the order question that came after it must
  // still be there.
  AskToSkip(1001, 597s);
  PopUps().ClosePopUp();
  Lists().ClickedOnOrder(Designed(1002));
  Wait(3);
  EXPECT_EQ(PopUps().idOfQuestion, Question::orderClothes);
}

TEST_F(PopUpsTest, AVideoPaysForOneSkipOnly) {
  OpenAt(2);
  AskToSkip(1001, 0s);
  PopUps().WathedVideo(true);
  EXPECT_TRUE(Dress(1001)->learned);
  EXPECT_EQ(Coins(), startCoins);

  // With nothing waited yet, the full 100 coins are due. Had the video's payment been kept for
  // later, this skip would be free.
  AskToSkip(1002, 0s);
  PopUps().PopUpClickedOk();
  EXPECT_EQ(Coins(), startCoins - 100);
}

TEST_F(PopUpsTest, AMessageNeverAnswersTheQuestionBeneathIt) {
  OpenAt(2);
  Lists().ClickedOnOrder(Dress(1001));
  PopUps().ShowOrderPopWithMessage(Message::deliveryIsHere, "OrderThumbs/Dresses/Order_1002");
  Wait(0.5F);
  // Taps the message's own button, which closes it and leaves the question about the design
  // unanswered below.
  Tap("InfoPopUpDelivery/Card/OkBtn");
  EXPECT_FALSE(PopUps().order.IsOpen());
  EXPECT_EQ(PopUps().idOfQuestion, Question::startDesign);

  // One that closes itself leaves the back key to the question.
  PopUps().ShowOrderPopWithMessage(Message::deliveryIsHere, "");
  Wait(PopUps().durationOfPopUp + 0.5F);
  // If the message that closed itself were still in line for the back key, this press would be
  // spent on it and the question would stay open.
  PressBack();
  EXPECT_FALSE(PopUps().question.IsOpen());

  Lists().ClickedOnOrder(Dress(1001));
  PopUps().ShowPopWithMessage(Message::noFreeSlots);
  // Here the plain message has taken the question's place. Agreeing to it must not start the
  // design that was asked about before.
  PopUps().PopUpClickedOk();
  EXPECT_EQ(Coins(), startCoins);
  EXPECT_FALSE(Dress(1001)->learning);
}

TEST_F(PopUpsTest, AnArgumentStaysOnTheLineOfTheWordBeforeIt) {
  OpenAt(2);
  for (const std::string_view code : GlobalVariables::allLanguages) {
    LanguageManager::Instance()->SetLanguage(std::string(code));
    for (const int id : {Question::levelToBuy, Question::levelToOrder}) {
      PopUps().ShowPopWithQuestion(id, "4", false, true);
      const TextLayout& layout = PopUps().question.text->Layout();
      const auto byCharacter = [](const auto& a, const auto& b) { return a.character < b.character; };
      // Glyphs are compared by their character index, so the order in which the layout keeps them
      // does not matter. The highest index is the argument, the digit 4.
      const TextLayout::Glyph& number = *std::ranges::max_element(layout.glyphs, byCharacter);
      std::vector<TextLayout::Glyph> word;
      // Leaves out the character just before the number, the space that joins them: with the
      // number at 20, the glyphs from 0 to 18 are kept.
      std::ranges::copy_if(layout.glyphs, std::back_inserter(word),
                           [&](const auto& glyph) { return glyph.character + 1 < number.character; });
      ASSERT_FALSE(word.empty());
      const TextLayout::Glyph& lastOfWord = *std::ranges::max_element(word, byCharacter);
      // The same pen height means the same line. The languages differ in length, so each may break
      // elsewhere.
      EXPECT_EQ(number.pen.y, lastOfWord.pen.y) << code << ": " << PopUps().question.text->text;
      EXPECT_EQ(layout.missingGlyphs, 0) << code;
    }
  }
}

TEST_F(PopUpsTest, ShortCoinsBuyNothingAndOpenTheCoinShop) {
  // The second argument is the purse: one coin, too little for any of the four offers below.
  OpenAt(5, 1);
  const HouseMaterialPtr paint = GlobalVariables::dicOfWallMaterials.At(2);
  // Kept as functions, so that each question is raised just before it is answered and not all at
  // once.
  const std::vector<std::function<void()>> offers = {
      [] { Lists().ClickedOnOrder(Dress(1001)); }, [] { Lists().ClickedOnOrder(Designed(1002)); },
      [] { AskToSkip(1003, 0s); }, [&] { Lists().ClickedOnHouseMaterial(paint); }};
  for (const auto& offer : offers) {
    offer();
    PopUps().PopUpClickedOk();
    Wait(0.5F);
    EXPECT_EQ(PopUps().idOfQuestion, Question::none);
    // This tap needs the coin shop to be open, so it also proves that the refusal led there.
    Tap("TransferMoney/Card/Close");
  }
  EXPECT_EQ(Coins(), 1);
  EXPECT_FALSE(Dress(1001)->learning || Dress(1003)->learned);
  EXPECT_THAT(SC::storageManager->listOfOrderedClothesInStorage, testing::IsEmpty());
  EXPECT_FALSE(Holds(GlobalVariables::house->unlockedWallMaterials, paint->XML_ID));
  EXPECT_NE(MainRoom().currentWallMat, paint->XML_ID);
  EXPECT_FALSE(SC::houseManager->editMaterial);
}

TEST_F(PopUpsTest, GemsBuyASlotOrAPackAndAShortfallOffersAVideoOnlyWhenOneIsReady) {
  // Starts with no coins and three gems.
  OpenAt(2, 0, 3);
  Tap("StorageBtn");
  // Two attempts add a single slot, so the second one must change neither the slots nor what the
  // packs below need.
  for (int attempt = 0; attempt < 2; ++attempt) {
    Tap("BuySlot");
    Tap("InfoPopUpBoss/Card/Buttons/OkBtn");
  }
  EXPECT_EQ(SC::storageManager->numOfUnlockedSlots, 4);

  Tap("OnTopMenu/Money");
  Tap("Pack0");
  Tap("Pack0");
  EXPECT_EQ(Coins(), 300);
  EXPECT_EQ(Gems(), 0);
  EXPECT_FALSE(Menus().popUpBuyGems->Shown());

  // Tells the game that a reward video is ready. Before this a shortfall of gems opened nothing;
  // now the same shortfall brings the offer.
  Drive("host isActionLoadedResult Ready#Reward");
  Tap("Pack3");
  EXPECT_TRUE(Menus().popUpBuyGems->Shown());
}

TEST_F(PopUpsTest, WhenNothingCanBeSavedSheIsToldOnceInHerLanguageAndEachSaveTriesAgain) {
  namespace fs = std::filesystem;
  OpenAt(2);
  // Has to live through the whole test, since the number of tries is counted from the warnings it
  // gathers.
  const LogCapture log;
  // Even root cannot write a save whose new copy has a folder in its place.
  const Path inTheWay = SaveFile("House_01.xml.new");
  // Losing the focus makes the game save, and coming back gives it the chance to show the message.
  const auto save = [&] {
    driver->GetEngine().SetFocus(false);
    driver->GetEngine().SetFocus(true);
    Wait(0.5F);
  };
  const auto tries = [&] {
    return std::ranges::count_if(log.warnings, [](const auto& line) { return Contains(line, "Could not write"); });
  };
  for (const std::string_view code : GlobalVariables::allLanguages) {
    SCOPED_TRACE(code);
    LanguageManager& texts = *LanguageManager::Instance();
    texts.SetLanguage(std::string(code));
    // Writing a file below this path makes it a folder, so the new copy of the save cannot be
    // written there. It is removed at the end of each round and has to be made again.
    ASSERT_TRUE(Files::Write(inTheWay / "inside", "something"));
    save();
    ASSERT_TRUE(PopUps().question.IsOpen());
    EXPECT_EQ(PopUps().question.text->text,
              fmt::format("{}\n{}\n{}", texts.Translated("_cannotSave", ""),
                          texts.Translated("_cannotSaveInTheWay", ""), SaveFile().parent_path().string()));
    EXPECT_EQ(PopUps().question.text->Layout().missingGlyphs, 0);
    Wait(5);
    PopUps().PopUpClickedOk();
    Wait(0.5F);
    EXPECT_FALSE(PopUps().question.IsOpen()) << "It stays until she closes it.";

    // Counted before the second save, to show that the silence comes from having been told and not
    // from having given up.
    const auto triedBefore = tries();
    save();
    EXPECT_FALSE(PopUps().question.IsOpen()) << "She is told once.";
    EXPECT_GT(tries(), triedBefore);

    // With the way free, a save succeeds and clears the failure. That also lets the next round's
    // failure be told again, in the next language.
    fs::remove_all(inTheWay);
    save();
    EXPECT_EQ(SaveState::Failing(), std::nullopt);
    EXPECT_FALSE(PopUps().question.IsOpen());
  }
  for (const std::string_view code : GlobalVariables::allLanguages) {
    // The folder brings about one of the reasons only, so the texts for the others are just
    // checked to exist in each language.
    for (const char* key : {"_cannotSave", "_cannotSaveNoPermission", "_cannotSaveDiskFull", "_cannotSaveInTheWay"}) {
      LanguageManager::Instance()->SetLanguage(std::string(code));
      EXPECT_NE(LanguageManager::Instance()->Translated(key, ""), "") << code << " " << key;
    }
  }

  // The quit whose last save failed says so.
  ASSERT_TRUE(Files::Write(inTheWay / "inside", "something"));
  // Ends the game, whose last save fails on the folder. The driver is gone from here on, so just
  // the save state and the path may be used.
  driver.reset();
  ASSERT_TRUE(SaveState::Failing());
  EXPECT_EQ(SaveState::Line(*SaveState::Failing()),
            "Your progress could not be saved: " + SaveFile().string() + ": Is a directory");
}

}  // namespace
}  // namespace sorvane
