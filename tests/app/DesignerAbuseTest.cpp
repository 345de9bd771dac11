// Random play in the designer, and damage to its files.

#include "designer/interface/MenuMenager.h"
#include "designer/model/accessories/DescriptionForAccessories.h"
#include "designer/model/export/Orders.h"
#include "support/DesignerTest.h"
#include "support/Mutator.h"

namespace sorvane::Kestrova {
namespace {

using GlobalVariables::dress;

class DesignerMonkey : public DesignerTest, public testing::WithParamInterface<int> {};

TEST_P(DesignerMonkey, LeavesAWayBackAndDesignsThatLoad) {
  // The suite is instantiated with all its seeds, and those kept for the long run skip themselves
  // here.
  if (OnlyInALongRun(GetParam())) GTEST_SKIP() << "a seed of the long run";
  options.seed = GetParam();
  Open();
  BeginDesign();
  OpenPart(Keys::bottoms);
  SetRhinestone({270, 560});
  Drive(LongRun() ? "monkey 5000" : "monkey 300");
  // After random play the accessories in the scene must still match in number those that the
  // design lists.
  EXPECT_EQ(Turntable()->GetAllInSubtree<DescriptionForAccessories>().size(), dress->lisOfAccessories.size());

  driver->IgnoreQuit(true);
  // Twelve presses at most lead back from wherever the random play ended; the loop stops as soon
  // as the main menu shows.
  for (int press = 0; press < 12 && !Manager<MenuMenager>()->Shows("MainMenu"); ++press) Drive("key escape\nwait 2");
  Wait(2);
  BeginDesign();
  EXPECT_TRUE(Manager<MenuMenager>()->Shows("SelectModels"));

  // The list is taken before the designer is opened again, so the comparison shows that the saved
  // list reads back the same, order included.
  const std::vector<int> ids = ListedIds();
  Open();
  EXPECT_EQ(ListedIds(), ids);
  for (const SaveItem& item : GlobalVariables::listSaveItem) EXPECT_TRUE(Parser::GetCurrentDesign(item));
}

INSTANTIATE_TEST_SUITE_P(Seeds, DesignerMonkey, RandomSeeds());

class DesignerMutations : public DesignerTest {
 protected:
  /// Has the file read in many damaged forms, and then puts it right.
  void Damage(const Path& file, const std::function<void()>& read) {
    // The undamaged text is kept in memory: each round damages this text afresh, so damage does
    // not pile up from round to round.
    const std::string sound = Files::Read(file).value();
    // Ending at the first failure keeps its trace, with the damaged text, from being buried under
    // later ones.
    for (int round = 0; round < (LongRun() ? 1500 : 30) && !HasFailure(); ++round) {
      const std::string text = Mutated(sound, dice);
      SCOPED_TRACE(text.substr(0, 2000));
      ASSERT_TRUE(Files::Write(file, text));
      // A capture for each round ties a logged error to the text that caused it.
      const LogCapture log;
      read();
      EXPECT_THAT(log.errors, testing::IsEmpty());
    }
    ASSERT_TRUE(Files::Write(file, sound));
  }

  // The seed is fixed and each test has its own fixture, so a test draws the same sequence in
  // every run.
  Dice dice{11};
};

TEST_F(DesignerMutations, NoDamageToThePlayersDesignsStopsTheDesigner) {
  Open();
  BeginDesign();
  OpenPart(Keys::bottoms);
  PickPattern(2);
  SetRhinestone({270, 560});
  ShowWholeFigure();
  Save();

  Damage(DesignFiles::Design(1), [&] {
    // Holding the old pointer keeps the old design alive, so a new one cannot appear at the same
    // address and pass for it.
    const std::shared_ptr<Dress> before = dress;
    const bool loaded = Parser::GetCurrentDesign({1});
    // A design that loads must replace the current one, and a refused one must leave it in place.
    EXPECT_EQ(loaded, dress != before);
    // Frames are drawn with whichever design is now current, so damage that shows only in use
    // comes out too.
    driver->Frames(2);
  });
  Damage(DesignFiles::List(), Parser::ParseSaveItems);
  Damage(DesignFiles::ExportedOrders(), Orders::Load);
}

TEST_F(DesignerMutations, EveryPictureDamagedIsWarnedOfAndTheDesignerPlaysOn) {
  for (const Path& picture : std::filesystem::recursive_directory_iterator(options.data)) {
    if (picture.extension() != ".png") continue;
    const std::string sound = Files::Read(picture).value();
    // Keeps the first half of the bytes: the file is still there but breaks off midway.
    ASSERT_TRUE(Files::Write(picture, sound.substr(0, sound.size() / 2)));
  }
  const LogCapture log;
  Open();
  BeginDesign();
  Drive("monkey 60");
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(DesignerMutations, ACatalogueWithAListEmptiedIsRefusedByNameOrElseCanBeUsed) {
  const std::array<std::string, 7> names = {"Models",    "ColorsForDressPart", "ColorsForAccesories", "DressTops",
                                            "Materials", "Patterns",           "Accessories"};
  // The rounds go through the seven names in turn, so 14 rounds visit each twice and 210 each
  // thirty times; round 9 takes index 2.
  for (std::size_t round = 0; round < (LongRun() ? 210 : 14); ++round) {
    const std::string file = "KestrovaProject/Resources/XML/" + names.at(round % names.size()) + ".xml";
    const std::string sound = Files::Read(options.data / file).value();
    const std::string thinned = Thinned(sound, dice);
    SCOPED_TRACE(file + ", round " + std::to_string(round) + ":\n" + thinned.substr(0, 3000));
    ASSERT_TRUE(Files::Write(options.data / file, thinned));
    const LogCapture log;
    // A new seed gives each round its own random play.
    ++options.seed;
    try {
      Open();
      BeginDesign();
      Drive("monkey 120");
    } catch (const FatalError& refusal) {
      // A refusal is a fair outcome, provided that it names the file at fault.
      EXPECT_THAT(refusal.what(), testing::HasSubstr(file));
    }
    // The driver goes before the file is put right, also when `Open` or the play threw.
    driver.reset();
    ASSERT_TRUE(Files::Write(options.data / file, sound));
    ASSERT_THAT(log.errors, testing::IsEmpty());
  }
}

TEST_F(DesignerMutations, ADamagedCatalogueIsReadOrRefusedByName) {
  Open();
  const std::array<std::pair<std::string, void (*)(std::string_view)>, 7> readers = {{
      {"Models", Parser::ParseModels},
      {"ColorsForDressPart", Parser::ParseColorsForDressPart},
      {"ColorsForAccesories", Parser::ParseColorsForAccessories},
      {"DressTops", Parser::RemoveSleevesFromDressTop},
      {"Materials", Parser::ParseMaterials},
      {"Patterns", Parser::ParsePatterns},
      {"Accessories", Parser::ParseAccesories},
  }};
  for (const auto& reader : readers) {
    const std::string file = "KestrovaProject/Resources/XML/" + reader.first + ".xml";
    Damage(options.data / file, [&] {
      // The refusal is caught inside the callback; if it left `Damage`, the remaining rounds and
      // the restoring of the file would be skipped.
      try {
        reader.second(file);
      } catch (const FatalError& refusal) {
        EXPECT_THAT(refusal.what(), testing::HasSubstr(file));
      }
    });
    // `Damage` has put the file right by now, so this reading replaces what the last damaged one
    // left before the next catalogue is tried.
    reader.second(file);
  }
}

}  // namespace
}  // namespace sorvane::Kestrova
