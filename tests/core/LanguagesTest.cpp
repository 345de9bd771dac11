/*
 * Switches the shop through its languages and checks what is then shown, remembered and written
 * for translators. A switch comes from tapping a flag or from SetLanguage, and its effects are
 * read from the language manager's lists, the texts in the scene and the ChosenLanguage setting.
 * The English defaults in EnglishTexts are the measure of completeness and the fallback for lists.
 * Tests that write their own resource ask for a copy of the data first and put the file in place
 * before the shop opens.
 */
#include <set>

#include "core/EnglishTexts.h"
#include "core/LanguageManager.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Settings.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Image.h"
#include "simulation/quests/QuestManager.h"
#include "support/ShopInterfaceTest.h"

namespace sorvane {
namespace {

// Language() dereferences the instance unchecked, so each test calls OpenAt before it uses it.
class LanguagesTest : public ShopInterfaceTest {
 protected:
  static LanguageManager& Language() { return *LanguageManager::Instance(); }
  static std::string Shown(std::string_view name) { return Language().ReturnTextsWithName(name).at(0)->text; }

  Path File(const std::string& name) const { return options.data / "Resources/Languages" / name; }

  /// The flags that the grid marks as chosen.
  static std::vector<std::string> Marked() {
    // All marked flags are collected, not just the first, so that no mark or two marks at once
    // also fail a comparison with one code.
    std::vector<std::string> marked;
    for (const Ref<Node>& flag : Scene::Find("Languanges")->Children()) {
      if (flag->Find("Chosen")->ActiveSelf()) marked.push_back(flag->name);
    }
    return marked;
  }
};

TEST_F(LanguagesTest, EveryFlagGivesEveryTextOfTheShop) {
  OpenAt(2);
  Tap("SettingsBtn");
  EXPECT_THAT(Marked(), testing::ElementsAre("uk"));
  // A set, so a language that left the sentence of the one before it in place adds nothing, and
  // the size at the end falls short.
  std::set<std::string> greetings;
  for (const std::string_view code : GlobalVariables::allLanguages) {
    // Made anew in each round and before the tap, so a complaint in the log is reported under the
    // language that caused it.
    const LogCapture log;
    Drive("tap Languanges/" + std::string(code));
    EXPECT_EQ(Settings::GetString("ChosenLanguage"), code);
    EXPECT_THAT(Marked(), testing::ElementsAre(code));
    EXPECT_EQ(Scene::Find("Globe/Current")->Get<Image>()->sprite->name, code);
    EXPECT_THAT(log.infos, testing::Not(testing::Contains(testing::ContainsRegex("Nema teksta|vec postoji")))) << code;

    // The resource itself is counted, because gaps filled from the English defaults would not show
    // in the manager's lists.
    const XmlElement texts = XmlElement::Parse(Resources::LoadText("Languages/Sorvane_" + std::string(code)).value());
    EXPECT_EQ(texts.Children("question").size(), EnglishTexts::defaultQuestions.size()) << code;
    EXPECT_EQ(texts.Children("message").size(), EnglishTexts::defaultMessages.size()) << code;
    EXPECT_EQ(texts.Children("questTip").size(), EnglishTexts::defaultQuestTips.size()) << code;
    EXPECT_EQ(texts.children.size(), XmlElement::Parse(*Resources::LoadText("Languages/Sorvane_uk")).children.size());
    greetings.insert(Language().notificationSell);
  }
  EXPECT_EQ(greetings.size(), GlobalVariables::allLanguages.size() - 1);  // The two kinds of English agree.
}

TEST_F(LanguagesTest, EveryTextFitsItsPlaceAndHasAllItsLetters) {
  constexpr float smallestLegible = 12;
  options.settings = {"tutorial=Move"};  // Its panels are gone once it is over.
  OpenAt(2);
  const auto check = [](const Text& text) {
    const TextLayout& layout = text.Layout();
    EXPECT_TRUE(!layout.overflows && layout.missingGlyphs == 0 && layout.size >= smallestLegible)
        << text.text << " in " << text.node->Path() << " at size " << layout.size;
  };
  // These lines take turns in one place on the screen, so each is put there and laid out in turn.
  const auto checkEach = [&](Text& place, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      place.text = line;
      check(place);
    }
  };

  for (const std::string_view code : GlobalVariables::allLanguages) {
    Language().SetLanguage(std::string(code));
    for (const Ref<Text>& text : Scene::Find("Canvas")->GetAllInSubtree<Text>()) {
      // The underscore marks the texts named like elements of the language resource, such as
      // _sound and _settings.
      if (text->node->name.starts_with('_')) check(*text);
    }
    checkEach(*PopUps().question.text, Language().questions);
    checkEach(*Menus().textOfAlert, Language().messages);
    checkEach(*SC::questManager->tip->Get<Text>(), Language().questTips);
  }
}

// A list with some entries is taken as it is: with two messages, number 9 is empty. A list with
// none falls back to English, as question 6 does. Of the repeated elements, the last _soldItems
// wins, while the first _sound goes to the first text of that name.
TEST_F(LanguagesTest, WhatAResourceLeavesOutIsEnglishOrStaysAsItWas) {
  UseCopyOfData();
  ASSERT_TRUE(Files::Write(File("Sorvane_fr.xml"), R"(<XML><message>un</message><message>deux</message>
    <_sound>Son</_sound><_sound>Bruit</_sound><_soldItems>a</_soldItems><_soldItems>b</_soldItems></XML>)"));
  OpenAt(2);
  // German goes first so that a text which French lacks has something other than English to keep:
  // _settings stays Einstellungen.
  Language().SetLanguage("de");
  Language().SetLanguage("fr");

  EXPECT_THAT(Language().messages, testing::ElementsAre("un", "deux"));
  EXPECT_EQ(Language().MessageText(9), "");
  EXPECT_EQ(Language().QuestionText(6), "Immediate delevery for");
  EXPECT_EQ(Language().notificationSell, "b");
  EXPECT_EQ(Shown("_sound"), "Son");
  EXPECT_EQ(Shown("_settings"), "Einstellungen");
}

TEST_F(LanguagesTest, AnUnknownCodeIsEnglishAndADamagedResourceIsNotRememberedButLeavesEveryListWhole) {
  UseCopyOfData();
  // The break comes after a valid question, so a reader that filled the lists while reading would
  // leave Quoi? behind.
  ASSERT_TRUE(Files::Write(File("Sorvane_fr.xml"), "<XML><_sound>Son</_sound><question>Quoi?</question><message>"));
  options.settings.emplace_back("ChosenLanguage=../xx");
  OpenAt(2);
  EXPECT_EQ(Language().chosenLanguage, "uk");

  const LogCapture log;
  // Differs from the uk fallback, so finding de in the settings after the failed load shows that
  // the load did not touch them.
  Language().SetLanguage("de");
  EXPECT_FALSE(Language().LoadLanguage("fr"));
  EXPECT_EQ(Settings::GetString("ChosenLanguage"), "de");
  EXPECT_THAT(Language().questions, testing::ElementsAreArray(EnglishTexts::defaultQuestions));
  EXPECT_THAT(Language().messages, testing::ElementsAreArray(EnglishTexts::defaultMessages));
  EXPECT_THAT(Language().questTips, testing::ElementsAreArray(EnglishTexts::defaultQuestTips));

  // Asking a question after the failed switch shows that the lists still reach as far as the
  // question's index.
  Language().SetLanguage("fr");
  PopUps().ShowPopWithQuestion(Question::sellRack, " 37", true, true);
  EXPECT_THAT(PopUps().question.text->text, testing::StartsWith("Sell everything on this rack now for:"));
}

TEST_F(LanguagesTest, TranslatorsGetAFileForEachLanguageThatLacksSomething) {
  UseCopyOfData();
  ASSERT_TRUE(Files::Write(File("Sorvane_fr.xml"), "<XML><_sound>Son</_sound></XML>"));
  // This is not XML, so the parse below succeeds only if the file was replaced.
  ASSERT_TRUE(Files::Write(File("Lang_fr.xml"), "old"));
  OpenAt(2);
  Language().SaveTranslations();

  const XmlElement french = XmlElement::Parse(Files::Read(File("Lang_fr.xml")).value());
  EXPECT_EQ(french.Child("_sound").text, "Son");
  EXPECT_EQ(french.Child("_settings").text, "Settings");
  EXPECT_EQ(XmlElement::Parse(Files::Read(File("Lang_sr.xml")).value()).Children("questTip").size(), 4);
  // Writing the files of other languages must not change the language that the player chose.
  EXPECT_EQ(Settings::GetString("ChosenLanguage"), "uk");
}

}  // namespace
}  // namespace sorvane
