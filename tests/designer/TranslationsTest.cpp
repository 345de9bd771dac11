/*
 * Checks that every language has its texts, in words of its own, and that they fit where the game
 * shows them. The first two tests read only the language files, where a phrase is found by its
 * position. The last one starts the designer, goes through the languages by their flags and
 * measures the text as it is laid out. All three walk through dicDugmeJezik, which pairs the name
 * of a flag's button with the suffix of its file.
 */
#include <set>

#include "designer/interface/language/LanguageManager.h"
#include "engine/text/TextLayout.h"
#include "support/GameTest.h"

namespace sorvane::Kestrova {
namespace {

using LanguageFilesTest = EngineTest;

TEST_F(LanguageFilesTest, EveryLanguageHasItsOwnTextForEveryPhrase) {
  const std::vector<std::string> english = ReadLanguageFile("_uk").value();
  // A phrase is looked up by its number, so a text missing in the middle would shift every later
  // one by a place.
  ASSERT_EQ(english.size(), static_cast<std::size_t>(Phrase::Count));

  std::set<std::string> hints;
  for (const auto& [button, suffix] : dicDugmeJezik) {
    // A file that cannot be read counts as one with no texts, so the check that follows fails with
    // the name of its button instead of an exception without one.
    const std::vector<std::string> texts = ReadLanguageFile(suffix).value_or(std::vector<std::string>{});
    ASSERT_EQ(texts.size(), english.size()) << button;
    for (std::size_t position = 0; position < texts.size(); ++position) {
      EXPECT_EQ(texts[position].empty(), english[position].empty()) << button << " " << position;
    }
    hints.insert(texts[static_cast<std::size_t>(Phrase::PatternHint)]);
  }
  // No two flags may share this hint, not even the two English ones, which do share the placing
  // hint tested below.
  EXPECT_EQ(hints.size(), dicDugmeJezik.size());
}

// An accessory goes only on the part being edited, so a hint that sends the player to tap anywhere on the dress
// misleads.
TEST_F(LanguageFilesTest, ThePlacingHintSendsThePlayerToThePartBeingEditedInEveryLanguage) {
  const std::set<std::string> tapTheDress = {
      "Pick a card, then tap the dress",          "Choisissez une carte, puis touchez la robe",
      "Wähle eine Karte und tippe auf das Kleid", "Διάλεξε κάρτα και πάτησε το φόρεμα",
      "Scegli una carta, poi tocca l'abito",      "カードを選んでドレスをタップ",
      "카드를 고른 다음 드레스를 누르세요",       "Wybierz kartę i dotknij sukienki",
      "Escolhe um cartão e toca no vestido",      "Выберите карточку и нажмите на платье",
      "اختاري بطاقة ثم اضغطي على الفستان",        "Elige una tarjeta y toca el vestido",
      "Izaberi karticu, pa dodirni haljinu",      "Välj ett kort och tryck på klänningen",
      "Bir kart seç, sonra elbiseye dokun",       "选一张卡片，再点击裙子"};
  std::set<std::string> hints;
  for (const auto& [button, suffix] : dicDugmeJezik) {
    const std::string hint = ReadLanguageFile(suffix).value().at(static_cast<std::size_t>(Phrase::PlaceHint));
    EXPECT_FALSE(tapTheDress.contains(hint)) << button;
    hints.insert(hint);
  }
  // English is shared by two flags; every other language says it in its own words.
  EXPECT_EQ(hints.size(), dicDugmeJezik.size() - 1);
}

using TranslatedPanelsTest = GameTest;

TEST_F(TranslatedPanelsTest, EveryTextFitsItsPlaceAndHasAllItsLetters) {
  constexpr float smallestLegible = 18;
  options.scene = "designer";
  Start();
  LanguageManager& language = *Scene::FindFirst<LanguageManager>();
  // The label of the pop-up is borrowed to measure the messages, so that none of them has to be
  // provoked.
  Text& notice = *Scene::Find("Popup/Holder/Background/Image/Message")->Get<Text>();
  const auto check = [](const Text& text) {
    const TextLayout& layout = text.Layout();
    // A layout can avoid overflowing by taking a smaller size, so the size is checked along with
    // the overflow: a text that fits only at 17 is not accepted.
    EXPECT_TRUE(!layout.overflows && layout.missingGlyphs == 0 && layout.size >= smallestLegible)
        << text.text << " in " << text.node->Path() << " at size " << layout.size;
  };

  Drive("wait 3\ntap Settings\nwait 1");
  const Ref<Node> flags = Scene::Find("LanguagePanel/Mask/ScrollRect/Languanges");
  for (const auto& [button, suffix] : dicDugmeJezik) {
    language.ClickOnLanguage(button);
    for (const Ref<Node>& flag : flags->Children()) {
      // Exactly the flag just chosen may carry the mark; the comparison also catches one that
      // stays on the flag chosen before.
      EXPECT_EQ(flag->Find("Chosen")->ActiveSelf(), flag->name == button) << flag->name << " with " << button;
    }
    for (const auto& [phrase, label] : language.labels) check(*label);
    for (const std::string& message : language.listOfMessages) {
      notice.text = message;
      check(notice);
    }
  }
}

}  // namespace
}  // namespace sorvane::Kestrova
