// What the game says when something that it draws with is not there.

#include <fmt/format.h>

#include <cstdlib>
#include <functional>
#include <map>

#include "engine/platform/Xml.h"
#include "support/GameTest.h"

namespace sorvane {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class MissingResources : public GameTest {
 protected:
  // The tests delete resources, so each works on a copy of the data; what is deleted is later
  // restored from `ShippedData()`.
  MissingResources() { UseCopyOfData(); }

  Path Resource(std::string_view path) const { return options.data / "Resources" / path; }

  /// Starts and draws a frame.
  void StartAndDraw() {
    // Some resources may be asked for only when something is drawn, so a start alone would not be
    // enough to miss them.
    Start();
    Drive("wait 1\nshot " + (scratch.Get() / "frame.png").string());
  }
};

TEST_F(MissingResources, AShaderThatSomethingIsDrawnWithStopsTheStartWithALineThatNamesIt) {
  struct Case {
    const char* scene;
    const char* gone;
    const char* named;
  };
  // Each row gives the scene to start, what is removed and the text that the message must contain.
  // The first removes the whole folder, where any shader's name will do.
  for (const Case& test : std::initializer_list<Case>{{"shop", "Shaders", "Shaders/"},
                                                      {"shop", "Shaders/Skin.glsl", "Shaders/Skin.glsl"},
                                                      {"shop", "ShaderLibrary/Main.glsl", "ShaderLibrary/Main.glsl"},
                                                      {"designer", "Shaders/Depth.glsl", "Shaders/Depth.glsl"},
                                                      {"thumbnails", "Shaders/Depth.glsl", "Shaders/Depth.glsl"}}) {
    SCOPED_TRACE(test.gone);
    std::filesystem::remove_all(Resource(test.gone));
    options.scene = test.scene;
    EXPECT_THAT([&] { StartAndDraw(); },
                ThrowsMessage<FatalError>(AllOf(HasSubstr(test.named), HasSubstr("is missing"))));
    // The driver is dropped before the next row, which starts another scene with the resource back
    // in place.
    driver.reset();
    // Recursive for the sake of the row that removed a folder; the other rows copy a single file.
    std::filesystem::copy(ShippedData() / "Resources" / test.gone, Resource(test.gone),
                          std::filesystem::copy_options::recursive);
  }
}

TEST_F(MissingResources, WithNoFontInstalledTheStartStopsWithALineThatSaysSo) {
  const Path config = scratch.Get() / "fonts.conf";
  // A configuration that lists no font folder makes fontconfig find none, whatever the machine has
  // installed.
  ASSERT_TRUE(Files::Write(config, "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n"));
  setenv("FONTCONFIG_FILE", config.c_str(), 1);
  EXPECT_THAT([&] { StartAndDraw(); }, ThrowsMessage<FatalError>(HasSubstr("No font is installed")));
}

/// What the saves hold of the player's own: the dresses she has learnt or ordered, the pieces of her shop, the clothes
/// on her racks and the kinds of her quests.
std::string WhatSheOwns(const Path& home) {
  const XmlElement shop = XmlElement::Parse(Files::Read(home / "SAVED_DESIGNS/House_01.xml").value());
  const XmlElement quests = XmlElement::Parse(Files::Read(home / "SAVED_DESIGNS/ActiveQuests.xml").value());
  std::map<std::string, int> owned;
  // A `std::function`, because the lambda calls itself for the children and so must have a name
  // that it can capture.
  std::function<void(const XmlElement&)> count = [&](const XmlElement& element) {
    if (element.name == "OrderedCloth") ++owned["dress " + element.String("xmlID")];
    if (element.name == "Element" || element.name == "WallElement") ++owned[element.name];
    // Adds up amounts where the other lines count elements: racks with 3 and 5 clothes give
    // "clothes on racks: 8".
    if (element.Has("numOfClothes")) owned["clothes on racks"] += element.Int("numOfClothes");
    if (element.name == "SubQuest") ++owned["quest for " + element.String("itemCat")];
    for (const XmlElement& child : element.children) count(child);
  };
  count(shop);
  count(quests);
  std::string listed;
  // The map is sorted by key, so two saves that hold the same things in another order give equal
  // text.
  for (const auto& [what, amount] : owned) listed += fmt::format("{}: {}\n", what, amount);
  return listed;
}

TEST_F(MissingResources, WithoutAShippedFileTheStartStopsOrTheNextSaveKeepsAllThatThePlayerOwns) {
  const auto playAndQuit = [&] {
    // The home is laid out afresh, so a round never starts from what an earlier one saved.
    std::filesystem::remove_all(options.home);
    UseHome("full-shop");
    Start();
    Drive("wait 1");
    // Ends the game before the caller reads the saves.
    driver.reset();
  };
  playAndQuit();
  const std::string owned = WhatSheOwns(options.home);
  // Makes sure that the shop owns something to lose; otherwise two empty lists would compare
  // equal.
  ASSERT_THAT(owned, AllOf(HasSubstr("dress 1001: 1"), HasSubstr("quest for Dresses")));
  for (const char* gone :
       {"XML/HouseElements.xml", "XML/Experience.xml", "XML/ClothOrders.xml", "XML/Stores.xml", "XML/Rooms.xml",
        "XML/NormalMapToModels.xml", "Languages/Sorvane_uk.xml", "privacy_policy.xml"}) {
    SCOPED_TRACE(gone);
    std::filesystem::remove(Resource(gone));
    // Two outcomes pass: the game runs and its save still holds everything, or it stops with a
    // message that names the file.
    try {
      const LogCapture log;
      playAndQuit();
      EXPECT_EQ(WhatSheOwns(options.home), owned);
    } catch (const FatalError& refusal) {
      EXPECT_THAT(refusal.what(), AllOf(HasSubstr(gone), HasSubstr("the file is missing")));
      // The exception skipped the reset in `playAndQuit`, so it is done here before the file
      // returns.
      driver.reset();
    }
    std::filesystem::copy(ShippedData() / "Resources" / gone, Resource(gone));
  }
}

}  // namespace
}  // namespace sorvane
