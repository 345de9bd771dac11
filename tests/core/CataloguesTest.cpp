/*
 * Feeds small hand-written catalogues and edited copies of the game's own files to the parsers,
 * then checks the global lists that the parsers fill and the files that the writers produce. The
 * fixture switches to a copy of the data, because the tests overwrite resources in it. Most tests
 * start the shop first, replace one catalogue through Read, and look the result up with
 * FindElement, FindOrder or LevelEntry. The tests of unreadable data work the other way round:
 * they edit a file, expect the start to throw or warn, and put the file back before the next case.
 */
#include "core/Parser.h"
#include "core/SaveManager.h"
#include "engine/platform/Resources.h"
#include "support/FurnishingTest.h"

namespace sorvane {
namespace {

using namespace GlobalVariables;
using testing::ElementsAre;
using testing::HasSubstr;

class Catalogues : public FurnishingTest {
 protected:
  Catalogues() { UseCopyOfData(); }

  Path Resource(std::string_view name) const { return options.data / "Resources" / name; }

  /// Reads a catalogue from this text.
  void Read(void (*reader)(std::string_view), std::string_view text) const {
    // A failed assertion here leaves Read alone, so the calling test goes on with what was loaded
    // before.
    ASSERT_TRUE(Files::Write(Resource("Trial.xml"), text));
    // One test reads twice under the name Trial, so what was loaded under it must be dropped or
    // the second text might not be seen.
    Resources::Forget("Trial");
    reader("Trial");
  }

  // Every element is given wait 9, so a test can tell a value kept from the text from one that the
  // reader replaced.
  static std::string Element(int id, int level, std::string_view name) {
    return "<Element id='" + std::to_string(id) + "' unlockOnLvl='" + std::to_string(level) + "' name='" +
           std::string(name) + "' price='1' exp='1' secForCreation='1' wait='9'/>";
  }

  static std::vector<int> Ids(const std::string& category) {
    std::vector<int> ids;
    for (const ElementPtr& element : dicOfListOfHouseElements.At(category)) ids.push_back(element->XML_ID);
    return ids;
  }
};

// Floor categories come out sorted by level, with ties in file order: ids 1, 2, 3, 1 at levels 3,
// 1, 3, 2 become 2, 1, 1, 3. The lookup keeps the first entry after sorting, so id 1 is the
// Topiary of level 2 although a Palm stands earlier in the text. Wall categories keep the file
// order and are listed after the floor ones, even when written before them. The reader turns wait
// into 1 for the plant but leaves 9 on the door.
TEST_F(Catalogues, FloorElementsAreSortedByLevelAndATwiceUsedIdKeepsTheFirst) {
  Start();
  const LogCapture log;
  Read(Parser::ParseHouseElements,
       "<xml><WallCategory category='Doors'>" + Element(1, 5, "AwningDoor") + Element(2, 1, "AwningDoor") +
           "</WallCategory><ElementCategory category='Plants'>" + Element(1, 3, "Palm") + Element(2, 1, "Palm") +
           Element(3, 3, "Palm") + Element(1, 2, "Topiary") + "</ElementCategory></xml>");
  EXPECT_THAT(namesOfAllCategories, ElementsAre("Plants", "Doors"));
  EXPECT_THAT(Ids("Plants"), ElementsAre(2, 1, 1, 3));
  EXPECT_THAT(Ids("Doors"), ElementsAre(1, 2));
  EXPECT_EQ(FindElement("Plants", 1)->name, "Topiary");
  EXPECT_EQ(FindElement("Plants", 1)->wait, 1);
  EXPECT_EQ(FindElement("Doors", 1)->wait, 9);
  EXPECT_TRUE(log.Has("Problematican kljuc je: 1"));
}

TEST_F(Catalogues, TheElementWriterGivesBackWhatWasRead) {
  Start();
  const Path file = Resource("XML/HouseElements.xml");
  // Parsed before SaveXml writes over the same file, as nothing else keeps the shipped content.
  const XmlElement shipped = XmlElement::Parse(Files::Read(file).value());
  // A changed price proves that SaveXml really wrote the file. The edit below puts the shipped
  // price back, so the rest can be compared for equality. It takes that price from the second
  // child of the first category, which must therefore be this same rack.
  FindElement("Racks", 2)->price = 777;
  ASSERT_TRUE(SC::saveManager->SaveXml());
  EditFile(file, "price=\"777\"", "price=\"" + shipped.children[0].children[1].String("price") + "\"");

  // A std::function, because a lambda held in auto could not call itself by name. The walk follows
  // the attributes that were read, so one that the writer adds does not count as a difference.
  const std::function<void(const XmlElement&, const XmlElement&)> compare = [&](const auto& written, const auto& read) {
    ASSERT_EQ(written.name, read.name);
    for (const auto& [attribute, value] : read.attributes) {
      // The reader may replace wait, as the sorting test shows with 9 turned into 1, so it cannot
      // be compared with the shipped text.
      if (attribute == "spriteName" || attribute == "wait") continue;
      EXPECT_EQ(written.Optional(attribute), value) << "line " << read.line;
    }
    // Stops this level when the counts differ, since the loop below indexes both lists with the
    // same index.
    ASSERT_EQ(written.children.size(), read.children.size());
    for (std::size_t index = 0; index < read.children.size(); ++index)
      compare(written.children[index], read.children[index]);
  };
  compare(XmlElement::Parse(Files::Read(file).value()), shipped);
}

// Orders 1 and 4 have store -1 and go to listOfStandardClothes instead of their category, which
// leaves Flats empty but still written. Reading the written text back gives two standard orders
// and not four, so the reader starts that list afresh.
TEST_F(Catalogues, TheClothesWriterMakesItsFolderAndKeepsEverydayOutfitsAndRackKindsWithoutADressesCategory) {
  Start();
  const auto order = [](int id, int store) {
    return "<Order id='" + std::to_string(id) + "' storeId='" + std::to_string(store) +
           "' numberOfClothes='2' price='3' sellPrice='4' exp='5' lvl='6' time='7' lrnTime='8' lrnPrice='9'><Design>"
           "<Part typeOfDress='DressTop' nameOfModel='M' nameOfDiffuseTex='T' specular='0.25'/></Design></Order>";
  };
  Read(Parser::ParseClothOrders, "<Orders><Category name='Shoes' typeOfOrder='Shoes'>" + order(1, -1) + order(2, 0) +
                                     "</Category><Category name='Heels' typeOfOrder='Shoes'>" + order(3, 0) +
                                     "</Category><Category name='Flats' typeOfOrder='Shoes'>" + order(4, -1) +
                                     "</Category></Orders>");
  ASSERT_TRUE(Parser::SaveClothOrders());
  const std::string written = Files::Read(options.home / "XML/ClothOrders.xml").value();
  EXPECT_THAT(written, HasSubstr(R"(<Category name="Heels" typeOfOrder="Shoes">)"));
  EXPECT_THAT(written, HasSubstr(R"(<Category name="Flats" typeOfOrder="Shoes" />)"));
  Read(Parser::ParseClothOrders, written);

  ASSERT_THAT(listOfStandardClothes, testing::SizeIs(2));
  EXPECT_EQ(listOfStandardClothes[0]->XML_ID, 1);
  EXPECT_EQ(FindOrder("Shoes", 1), nullptr);
  EXPECT_EQ(FindOrder("Heels", 3)->typeOfOrder, "Shoes");
  const ClothesOrder& sold = *FindOrder("Shoes", 2);
  // The values 2 to 9 all differ, so two attributes swapped by the reader or the writer would
  // show.
  EXPECT_THAT((std::array{sold.numberOfClothes, sold.buyPrice, sold.itemSellPrice, sold.itemSellExp, sold.level,
                          sold.numOfSecToFinishOrder, sold.timeForLearning, sold.learningPrice}),
              ElementsAre(2, 3, 4, 5, 6, 7, 8, 9));
  EXPECT_EQ(sold.desingOfParts.at(0)->specular, 0.25F);
}

// Rows count by position and not by their num: level 1 gets the first row, with exp 10, although
// that row says num 9. Levels below 1 also get the first row, and levels past the end get the
// last, so 99 gives exp 20. In 50_120_7 the second number is the maximum of coins.
TEST_F(Catalogues, TheLastLevelRowServesEveryLevelBeyondTheTable) {
  Start();
  Read(Parser::ParseExperience,
       "<Levels><level num='9' exp='10' sellPerMin='1' qusetCoins='50_120_7' questExp='1_2' numOfCustomers='3' "
       "numOfQuests='1'/><level num='1' exp='20' sellPerMin='0.5' qusetCoins='0_1' questExp='1_2' numOfCustomers='4' "
       "numOfQuests='1'/></Levels>");
  EXPECT_EQ(LevelEntry(1).maxQuestCoins, 120);
  for (const auto& [level, exp] : {std::pair(-3, 10), {1, 10}, {2, 20}, {99, 20}})
    EXPECT_EQ(LevelEntry(level).exp, exp);
}

TEST_F(Catalogues, UnreadableGameDataStopsTheStartAndNamesFileAndPlace) {
  struct Case {
    const char* file;
    const char* what;
    const char* with;
  };
  for (const Case& test : std::initializer_list<Case>{{"XML/HouseElements.xml", "name=\"Palm\"", "name=\"Fern\""},
                                                      {"XML/Experience.xml", "qusetCoins=\"", "qusetCoins=\"x"},
                                                      {"XML/Rooms.xml", "</Rooms>", ""},
                                                      {"SAVED_DESIGNS/House_01.xml", "<Learning />", ""}}) {
    // Kept to be written back at the end of the round, otherwise the next case could fail because
    // of this one's damage.
    const std::string sound = Files::Read(Resource(test.file)).value();
    EditFile(Resource(test.file), test.what, test.with);
    EXPECT_THAT([&] { Start(); }, testing::ThrowsMessage<FatalError>(AllOf(HasSubstr(test.file), HasSubstr("line"))));
    // Quitting after a failed start must not write a save, or a half-loaded shop would take the
    // place of the player's.
    Quit();
    EXPECT_FALSE(Files::Exists(SaveFile())) << "a shop that did not load was saved";
    ASSERT_TRUE(Files::Write(Resource(test.file), sound));
  }
}

// The first two edits stay well formed and merely put an element where it is not expected, so the
// shop opens with a warning. The third adds a second root element, which XML does not allow, so
// opening throws.
TEST_F(Catalogues, WhatTheGamesOwnFilesHoldWhereNoReaderLooksIsWarnedOfByFileAndLine) {
  struct Case {
    const char* file;
    const char* what;
    const char* with;
    bool refused;  ///< Not well formed at all.
  };
  for (const Case& test : std::initializer_list<Case>{
           {"XML/Stores.xml", "</Stores>", "<Stores><Store /></Stores></Stores>", false},
           {"Languages/Sorvane_uk.xml", "</_settings>", "<message>Mislaid</message></_settings>", false},
           {"XML/Rooms.xml", "</Rooms>", "</Rooms><!-- a note --><Rooms />", true},
       }) {
    SCOPED_TRACE(test.file);
    const std::string sound = Files::Read(Resource(test.file)).value();
    EditFile(Resource(test.file), test.what, test.with);
    const LogCapture log;
    if (test.refused) {
      EXPECT_THAT([&] { Open(); }, testing::ThrowsMessage<FatalError>(AllOf(HasSubstr(test.file), HasSubstr("line"))));
    } else {
      Open();
      // The warning is searched for the bare file name, such as Stores for XML/Stores.xml.
      EXPECT_THAT(log.warnings, testing::Contains(AllOf(HasSubstr(std::filesystem::path(test.file).stem().string()),
                                                        HasSubstr("line"), HasSubstr("no reader looks"))));
    }
    Quit();
    ASSERT_TRUE(Files::Write(Resource(test.file), sound));
  }
}

// Equal directions give a full turn instead of 0, and turning the axis round gives the rest of the
// circle: 90 becomes 360 - 90 = 270.
TEST(ParserHelpers, Angle360IsNeverZero) {
  EXPECT_FLOAT_EQ(Parser::Angle360(worldRight, worldRight, worldForward), 360);
  EXPECT_FLOAT_EQ(Parser::Angle360(worldRight, worldUp, worldForward), 90);
  EXPECT_FLOAT_EQ(Parser::Angle360(worldRight, worldUp, -worldForward), 270);
}

}  // namespace
}  // namespace sorvane
