/*
 * Takes the shop through rounds of opening, changing, quitting and starting again, and checks that
 * the save survives them. Quit writes the save, and the one before it stays at Files::PreviousOf,
 * which is what a start falls back on. Between Quit and the next start the tests edit these files
 * by hand to imitate damage, lost catalogue entries or extreme values. What happened then shows in
 * the number of racks, in the captured log and in the copies left beside the save with endings
 * such as .damaged, .complete and .unused.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <map>
#include <regex>

#include "core/SaveManager.h"
#include "engine/platform/Settings.h"
#include "interface/lists/ScrollManger.h"
#include "interface/menus/MenuManager.h"
#include "simulation/people/HumanManager.h"
#include "simulation/quests/QuestManager.h"
#include "simulation/racks/RackManager.h"
#include "simulation/storage/StorageManager.h"
#include "support/FurnishingTest.h"
#include "support/RecordingHost.h"

namespace sorvane {
namespace {

using GlobalVariables::FindOrder;
using testing::HasSubstr;

class SavedShop : public FurnishingTest {
 protected:
  /// The saved file from after its first line with the time of saving.
  std::string SavedText() const {
    const std::string text = Files::Read(SaveFile()).value();
    // If there is no Human element, find gives npos and substr throws, so such a save fails the
    // test instead of comparing as empty text.
    return text.substr(text.find("<Human"));
  }

  // An empty name makes SaveFile give the folder of the saves, which must exist, as the iterator
  // throws otherwise.
  int FilesEndingIn(std::string_view ending) const {
    const auto matches = [&](const Path& file) { return file.string().ends_with(ending); };
    return static_cast<int>(std::ranges::count_if(std::filesystem::directory_iterator(SaveFile("")), matches));
  }

  /// Leaves a last save with two racks, and one before it with a single rack.
  void SaveTwice() {
    Open();
    Buy("Racks", 1, {20, 0, 30});
    // Losing the focus saves the shop with one rack. The save made by Quit holds two and moves the
    // first to PreviousOf, so the rack count later tells which of them was loaded.
    Drive("focus off");
    Buy("Racks", 1, {20, 0, 50});
    Quit();
  }

  static std::size_t Racks() { return SC::storageManager->listOfRacks.size(); }
};

// Fills the shop with different kinds of things, saves it, loads it and saves it again without a
// change. Both the shop and the quests must come out letter for letter the same.
TEST_F(SavedShop, SavingLoadingAndSavingAgainGivesTheSameFiles) {
  Open();
  Restart();  // The names in freshly drawn quests are written, but never read.
  Storey().listOfRooms[1]->Unlock();
  Buy("Racks", 6, {80, 0, 30})->refToRackManager->SetOrderToRack(FindOrder("Dresses", 1003), 7);
  Buy("Tables", 2, {20, 0, 30});
  Buy("Decorations", 2, {30, 0, 30});
  Buy("WallPieces", 3, {100, 0, 50});
  Buy("Decorations", 5, {100, 0, 50});
  Buy("FashionWindows", 3, {90, 0, 90});
  PickPaint(GlobalVariables::dicOfFloorMaterials.At(4));
  Editor().RotateBtnPressed();
  Editor().OkBtnPressed();
  SC::storageManager->AddLearningClothes(FindOrder("Dresses", 1050)->Copy(), true);
  SC::storageManager->AddOrderedClothes(FindOrder("Dresses", 1051)->Copy(), true);
  SC::humanManager->SetRotation(123.456F);
  Quit();
  const std::string shop = SavedText();
  const auto quests = Files::Read(SaveFile("ActiveQuests.xml"));
  // Makes sure that the text to compare holds a stocked rack, painted cells, clothes being
  // learned, slots and an unlocked room, since two saves that both lacked them would be equal too.
  for (const char* part : {"orderId=\"1003\"", "<Cell ", "stardedLearning=", "slotId=", "currentUpgradeOfRoom=\"1\""}) {
    EXPECT_THAT(shop, HasSubstr(part));
  }

  // Time passes between the saves, so a start time set anew on loading, or a remaining time
  // written instead of it, would make the texts differ.
  options.now += std::chrono::seconds(4);
  Start();
  Quit();
  EXPECT_EQ(SavedText(), shop);
  EXPECT_EQ(Files::Read(SaveFile("ActiveQuests.xml")), quests);
}

// Asks for an id above the highest loaded one, which is more than being unused: a counter that
// began again at a gap would fail.
TEST_F(SavedShop, ElementsBoughtAfterALoadNeverTakeALoadedId) {
  SaveTwice();
  Open();
  int highest = 0;
  for (const ElementPtr& element : Storey().listOfElements) highest = std::max(highest, element->id);
  EXPECT_GT(Buy("Plants", 1, {20, 0, 20})->id, highest);
}

// Turns each id into the largest int minus that id, so 5 becomes 2147483642 and the order is
// reversed. The ids stay distinct, and the carried Id elements go through the same sum, so they
// still name the same elements.
TEST_F(SavedShop, IdsNearTheEndOfTheCounterAreNumberedAnewAndReadBackAfterMorePurchases) {
  Open();
  Buy("Racks", 1, {80, 0, 30});
  Buy("Tables", 2, {20, 0, 30});
  Buy("Decorations", 2, {20, 0, 30});
  Quit();
  std::string text = Files::Read(SaveFile()).value();
  // Also guards the second rewriting loop, which would leave an empty text if nothing matched.
  ASSERT_THAT(text, HasSubstr("<Id>"));
  // As a counter that reached the last ids would have left them, the largest on the element carried.
  const std::regex elementId(R"re((<Element [^>]* id=")(\d+)")re");
  const std::regex carriedId(R"(<Id>(\d+)</Id>)");
  const auto high = [](const std::string& id) {
    return std::to_string(std::numeric_limits<int>::max() - std::stoi(id));
  };
  std::string edited;
  for (std::sregex_iterator match(text.begin(), text.end(), elementId), end; match != end; ++match) {
    // The prefix is the text since the last match, so the pieces join up without gaps. The closing
    // quote belongs to the match and has to be put back.
    edited += match->prefix().str() + (*match)[1].str() + high((*match)[2].str()) + "\"";
    // The text after a match is the prefix of the next one, so it is added just once, after the
    // last match.
    if (std::next(match) == end) edited += match->suffix().str();
  }
  std::string done;
  for (std::sregex_iterator match(edited.begin(), edited.end(), carriedId), end; match != end; ++match) {
    done += match->prefix().str() + "<Id>" + high((*match)[1].str()) + "</Id>";
    if (std::next(match) == end) done += match->suffix().str();
  }
  ASSERT_TRUE(Files::Write(SaveFile(), done));

  // The first round reads the edited ids, the second what the first saved after a further
  // purchase. The plants go to z 60 and 80, so that the second does not land on the first.
  for (int start = 0; start < 2; ++start) {
    const LogCapture log;
    Start();
    EXPECT_THAT(log.warnings, testing::IsEmpty());
    EXPECT_EQ(Racks(), 1);
    EXPECT_THAT(Files::Read(SaveFile()).value(), HasSubstr("<Id>"));
    // A counter that ran past the largest int would give a negative id.
    EXPECT_GT(Buy("Plants", 1, {50, 0, 60 + 20.0F * start})->id, 0);
    Quit();
    EXPECT_THAT(Files::Read(SaveFile()).value(), HasSubstr("<Id>"));
  }
  EXPECT_EQ(FilesEndingIn(".damaged"), 0);
}

// Each trial picks something or paints without confirming it, and the snapshot must not change.
// Cancelling after each one gives the next trial the same settled shop.
TEST_F(SavedShop, WhatIsOnlyBeingTriedIsNotSaved) {
  Open();
  Buy("Tables", 1, {20, 0, 30});
  const std::string settled = Snapshot();
  const std::array<std::function<void()>, 5> trials = {
      [&] {
        Pick("StorageShelves", 1, {20, 0, 50});
      },
      [&] {
        Pick("Decorations", 1, {20, 0, 30});
      },
      [&] {
        Pick("Doors", 1, {10, 0, 30});
      },
      [&] { PickPaint(GlobalVariables::dicOfWallMaterials.At(2)); },
      [&] {
        PickPaint(GlobalVariables::dicOfFloorMaterials.At(2));
        Editor().RotateBtnPressed();
      },
  };
  for (const auto& trial : trials) {
    trial();
    EXPECT_EQ(Snapshot(), settled);
    Editor().CancelEditing();
  }
}

// The last save has two racks and the one before it has one, so a single rack after the start
// proves that the older save was loaded.
TEST_F(SavedShop, ADamagedSaveIsKeptAsideAndTheOneBeforeItLoaded) {
  SaveTwice();
  const std::string last = Files::Read(SaveFile()).value();
  const std::string before = Files::Read(Files::PreviousOf(SaveFile())).value();
  using Edits = std::vector<std::pair<std::string, std::string>>;
  int damaged = 0;
  // Each entry is a list of edits made one after the other to the last save. Some break the XML,
  // while others stay well formed and must be refused for their content. The 2000000000 slots
  // still fit an int, so a check of the range has to catch them. The pair on Element removes one
  // closing tag and doubles the next, which puts one element inside another. The 20 << 20 spaces
  // are 20 MiB after the root, where XML allows white space, so nothing but the size speaks
  // against them.
  for (const Edits& edits : std::initializer_list<Edits>{
           {{"</House>", "</Hou"}},
           {{"<Learning />", ""}},
           {{"cashAmount=", "cash="}},
           {{"saved=\"2", "saved=\"x"}},
           {{"numOfUnlockedSlots=\"3\"", "numOfUnlockedSlots=\"2000000000\""}},
           {{"id=\"2\" category", "id=\"1\" category"}},
           {{"name=\"Floor_0\"", "name=\"Floor_7\""}},
           // Well formed, but with elements where the reader does not look for them.
           {{"</Element>", ""}, {"</Element>", "</Element></Element>"}},
           {{"</HouseElements>", "</HouseElements><HouseElements />"}},
           {{"<WallElements", "<Human /><WallElements"}},
           {{"</House>", "</House><House />"}},
           {{"</House>", "</House>" + std::string(20 << 20, ' ')}},
           // Attributes moved to where the reader does not look for them.
           {{"numOfUnlockedSlots=\"3\"", ""}, {"<Learning", "<Learning numOfUnlockedSlots=\"3\""}},
           {{"<House ", "<House coins=\"5\" "}},
       }) {
    const std::string& what = edits.front().first;
    // Both files are written again in each round, because the Quit of the round before has
    // replaced them.
    ASSERT_TRUE(Files::Write(SaveFile(), last) && Files::Write(Files::PreviousOf(SaveFile()), before));
    for (const auto& [part, with] : edits) EditFile(SaveFile(), part, with);
    const LogCapture log;
    Start();
    EXPECT_EQ(Racks(), 1) << what;
    EXPECT_THAT(log.warnings, testing::Contains(HasSubstr("damaged")).Times(1)) << what;
    EXPECT_THAT(log.errors, testing::IsEmpty());
    Quit();
    // The count grows by one in each round, so a newly damaged save must not replace a copy kept
    // earlier.
    EXPECT_EQ(FilesEndingIn(".damaged"), ++damaged) << what;
  }
  // A size that the disk reports but never holds.
  ASSERT_TRUE(Files::Write(Files::PreviousOf(SaveFile()), before));
  // Makes the file 1 TiB long without writing that much, so a reader that reserved memory for the
  // reported size would fail.
  std::filesystem::resize_file(SaveFile(), std::uintmax_t{1} << 40);
  Start();
  EXPECT_EQ(Racks(), 1);
  EXPECT_EQ(FilesEndingIn(".damaged"), ++damaged);
}

TEST_F(SavedShop, WhatTheShopWritesAtTheEndsOfItsRangesReadsBack) {
  // In TZ the sign is reversed, so AAA-9 is nine hours ahead of UTC. The last second of 9999 in
  // UTC is then 08:59:59 on 1 January 10000 in local time, a year with five digits.
  setenv("TZ", "AAA-9", 1);
  tzset();
  options.now = Clock::Parse("9999-12-31T23:59:59+00:00").value();
  Open();
  const ElementPtr rack = Buy("Racks", 1, {20, 0, 30});
  const ClothesOrderPtr order = FindOrder("Dresses", 1001);
  // Stocking the rack with the same order again adds to it: three times 10,000 gives the 30,000
  // expected after loading.
  for (int round = 0; round < 3; ++round) rack->refToRackManager->SetOrderToRack(order, 10'000);
  Placed("CashRegisters")->amountOfCash = std::numeric_limits<int>::max();
  // Drawing quests counts up, and sales go on counting a finished task down, each stopping only at the ends of an int.
  SC::questManager->questCount = std::numeric_limits<int>::max();
  SC::questManager->listOfActiveQuests.at(0)->listOfSubQuests.at(0).countToBuyOrderLearn =
      std::numeric_limits<int>::min();
  Quit();

  const LogCapture log;
  Start();
  EXPECT_THAT(log.warnings, testing::IsEmpty());
  ASSERT_EQ(Racks(), 1);
  EXPECT_EQ(Placed("Racks")->refToRackManager->countOfClothes, 30'000);
  EXPECT_EQ(Placed("CashRegisters")->amountOfCash, std::numeric_limits<int>::max());
  EXPECT_EQ(SC::questManager->questCount, std::numeric_limits<int>::max());
  EXPECT_EQ(SC::questManager->listOfActiveQuests.at(0)->listOfSubQuests.at(0).countToBuyOrderLearn,
            std::numeric_limits<int>::min());
  // The zone belongs to the whole process, so it is put back for the tests that follow.
  unsetenv("TZ");
  tzset();
}

// One file of each pair is empty and the other is well formed with the wrong root. Both kinds are
// refused for the shop and for the quests, which makes four damaged files, and the racks of either
// save are gone.
TEST_F(SavedShop, WithEverySaveDamagedTheStartingShopAndQuestsAreLoaded) {
  SaveTwice();
  for (const Path& file : {SaveFile(), SaveFile("ActiveQuests.xml")}) {
    ASSERT_TRUE(Files::Write(file, "") && Files::Write(Files::PreviousOf(file), "<Nothing/>"));
  }
  Open();
  EXPECT_EQ(Racks(), 0);
  EXPECT_NE(Placed("CashRegisters"), nullptr);
  EXPECT_THAT(SC::questManager->listOfActiveQuests, testing::Not(testing::IsEmpty()));
  EXPECT_EQ(FilesEndingIn(".damaged"), 4);
}

// Three entries name a category or material that the catalogues do not have, so each brings one
// warning and the rest loads with both racks. The next save would lack these entries, so the file
// as it was is kept under .complete.
TEST_F(SavedShop, EntriesThatTheCataloguesLostAreSkippedAndTheFileIsCopied) {
  SaveTwice();
  EditFile(SaveFile(), "category=\"Lamps\"", "category=\"Candles\"");
  EditFile(SaveFile(), "wallMaterial=\"1\"", "wallMaterial=\"999\"");
  EditFile(SaveFile(), "<Ordered />", R"(<Ordered><OrderedCloth xmlID="7" category="Hats" slotId="0" /></Ordered>)");
  const auto edited = Files::Read(SaveFile());

  const LogCapture log;
  Start();
  EXPECT_THAT(log.warnings, testing::Contains(HasSubstr("left out")).Times(3));
  EXPECT_THAT(log.errors, testing::IsEmpty());
  EXPECT_EQ(Racks(), 2);
  EXPECT_EQ(Placed("Lamps"), nullptr);
  EXPECT_EQ(Files::Read(SaveFile("House_01.xml.complete")), edited);
  EXPECT_EQ(FilesEndingIn(".complete"), 1);
}

TEST_F(SavedShop, AnOrderOutsideTheSlotsOrInATakenOneMovesToAFreeSlotOrWaitsAsideForOne) {
  Open();
  Quit();
  // The ordered attribute is left empty, so these orders carry no time.
  const auto order = [](int xmlId, int slot) {
    return fmt::format(R"(<OrderedCloth xmlID="{}" category="Dresses" slotId="{}" ordered="" />)", xmlId, slot);
  };
  // With four slots, 0 to 3, the orders 1002, 1050 and 1051 keep theirs. Order 1001 asks for slot
  // 7, which does not exist, and moves to slot 3. Orders 1003 and 1052 want taken slots and wait
  // aside. Although 1001 is first in the file it does not get slot 0, so orders with a valid slot
  // are placed before the others are moved.
  EditFile(SaveFile(), "<Ordered />",
           "<Ordered>" + order(1001, 7) + order(1002, 0) + order(1003, 0) + order(1050, 1) + order(1051, 2) +
               order(1052, 1) + "</Ordered>");
  EditFile(SaveFile(), R"(numOfUnlockedSlots="3")", R"(numOfUnlockedSlots="4")");

  const auto slots = [] {
    std::map<int, int> kinds;
    for (const ClothesOrderPtr& stored : SC::storageManager->listOfOrderedClothesInStorage) {
      // The second member of what emplace returns is false when the slot is already in the map, so
      // two orders in one slot are noticed.
      EXPECT_TRUE(kinds.emplace(stored->slotId, stored->XML_ID).second) << "slot " << stored->slotId << " twice";
    }
    return kinds;
  };
  const auto items = [this] {
    SC::scrollManger->RefreshOrderedClothesScroll();
    Wait(0.1F);  // The items of the last build go at the end of the frame.
    std::vector<std::string> names;
    for (const Ref<Node>& item : SC::menuManager->orderedClothesScroll->Find("ScrollRect/Holder/Content")->Children()) {
      // Cuts the name at the underscore, so that items can be compared by kind. The item that
      // sells a further slot is left out.
      if (item->ActiveSelf() && item->name != "BuySlot") names.push_back(item->name.substr(0, item->name.find('_')));
    }
    return names;
  };

  const LogCapture log;
  Open();
  EXPECT_THAT(slots(), testing::ElementsAre(testing::Pair(0, 1002), testing::Pair(1, 1050), testing::Pair(2, 1051),
                                            testing::Pair(3, 1001)));
  EXPECT_THAT(SC::storageManager->ordersKeptAside, testing::SizeIs(2));
  EXPECT_THAT(items(), testing::AllOf(testing::SizeIs(4), testing::Not(testing::Contains("FreeSlot"))));
  EXPECT_THAT(log.warnings, testing::Contains(HasSubstr("slot")).Times(3));
  EXPECT_EQ(SC::storageManager->GetNumberOfFreeSlots(), 0);

  // A new slot goes at once to the order that has waited longest: 1003 gets slot 4, and 1052 goes
  // on waiting.
  SC::storageManager->AddSlotToStorage();
  EXPECT_EQ(slots().at(4), 1003);
  Quit();
  const std::string saved = SavedText();
  int written = 0;
  for (std::size_t at = saved.find("<OrderedCloth"); at != std::string::npos; at = saved.find("<OrderedCloth", at + 1))
    ++written;
  // Five orders in slots and one aside, so those without a slot are written too.
  EXPECT_EQ(written, 6) << "no paid order is lost";

  Open();
  EXPECT_THAT(slots(), testing::SizeIs(5));
  ASSERT_THAT(SC::storageManager->ordersKeptAside, testing::SizeIs(1));
  EXPECT_EQ(SC::storageManager->ordersKeptAside.front()->XML_ID, 1052);

  // A shelf bought brings free slots too.
  const int before = SC::storageManager->GetNumberOfSlots();
  Buy("StorageShelves", 1, {20, 0, 30});
  ASSERT_GT(SC::storageManager->GetNumberOfSlots(), before);
  // Slots count from 0, so the number of slots before the purchase is the index of the first new
  // one.
  EXPECT_EQ(slots().at(before), 1052);
  EXPECT_THAT(SC::storageManager->ordersKeptAside, testing::IsEmpty());
}

// The save itself is sound here, but the shop starts without it because no language can be loaded.
// Quitting then writes the starting shop, so the player's save must be found under .unused.
TEST_F(SavedShop, ASavePassedOverForWantOfALanguageIsNotOverwritten) {
  UseCopyOfData();
  SaveTwice();
  const auto last = Files::Read(SaveFile());
  // Clears everything beside the saves, so that no chosen language is remembered from the first
  // run.
  for (const Path& file : std::filesystem::directory_iterator(options.home)) {
    if (file.filename() != "SAVED_DESIGNS") std::filesystem::remove_all(file);
  }
  ASSERT_TRUE(Files::Write(options.data / "Resources/Languages/Sorvane_uk.xml", "<broken"));

  const LogCapture log;
  Start();
  // Checks the condition that the test rests on, namely that no language was settled on during the
  // start.
  ASSERT_FALSE(Settings::Has("ChosenLanguage"));
  EXPECT_EQ(Racks(), 0);
  Quit();
  EXPECT_EQ(Files::Read(SaveFile("House_01.xml.unused")), last);
}

TEST_F(SavedShop, TimersSurviveAChangeOfTimeZone) {
  setenv("TZ", "AAA-9", 1);
  tzset();
  Open();
  // The save keeps whole seconds, so the fraction is cut off before the comparison.
  const Moment bought = std::chrono::floor<std::chrono::seconds>(Buy("Racks", 9, {20, 0, 30})->createdAt);
  Quit();
  EXPECT_THAT(SavedText(), HasSubstr("+09:00"));

  // BBB+5 is five hours behind UTC, 14 hours from the zone of the save. A time written without its
  // offset would come back shifted by that much.
  setenv("TZ", "BBB+5", 1);
  tzset();
  Start();
  EXPECT_EQ(Placed("Racks")->createdAt, bought);
  unsetenv("TZ");
  tzset();
}

TEST_F(SavedShop, LeavingWithStockAsksForANotificationWithANewId) {
  const auto host = std::make_shared<RecordingHost>();
  options.host = host;
  Open();
  const ElementPtr rack = Buy("Racks", 1, {20, 0, 30});
  // An empty rack leaves nothing to sell, so no notification is asked for and no id is used up.
  SC::saveManager->SendNotificationForSellClothes();
  EXPECT_THAT(host->CallsOf("sendNotification"), testing::IsEmpty());

  rack->refToRackManager->SetOrderToRack(FindOrder("Dresses", 1001), 3);
  // Every level gets the same rate, so the result does not depend on the level of the shop. Three
  // pieces at two a minute take 1.5 minutes, the 90 seconds expected below.
  for (Level& level : GlobalVariables::listOfLevels) level.selPerMinute = 2;
  SC::saveManager->SendNotificationForSellClothes();
  SC::saveManager->SendNotificationForSellClothes();
  const auto calls = host->CallsOf("sendNotification");
  ASSERT_THAT(calls, testing::SizeIs(2));
  EXPECT_THAT(calls[1].arguments,
              testing::ElementsAre(testing::Ne(HostArgument("")), HostArgument(90), HostArgument(2)));
  // The first is taken back before the second is asked for.
  const auto cancelled = std::ranges::find(host->calls, RecordingHost::Recorded{"cancelNotification", {1}});
  EXPECT_LT(cancelled, std::ranges::find(host->calls, calls[1]));
}

}  // namespace
}  // namespace sorvane
