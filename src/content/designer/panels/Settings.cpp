// The settings panel: language, sound and the store page.

#include "content/designer/panels/Panels.h"

namespace sorvane::Kestrova {
namespace {

using namespace Widgets;

// Maps a language's key in dicDugmeJezik to the file name of its flag.
const std::map<std::string, std::string> flags = {
    {"UnitedKingdom", "uk"}, {"America", "usa"},  {"France", "fr"}, {"Germany", "de"}, {"Spain", "es"},
    {"Italy", "it"},         {"Portugal", "pt"},  {"Sweden", "sw"}, {"Poland", "pl"},  {"Serbia", "sr"},
    {"Russian", "rs"},       {"Greece", "gr"},    {"Turkey", "tr"}, {"China", "zh"},   {"Japan", "ja"},
    {"SaudiArabia", "sa"},   {"SouthKorea", "ko"}};

constexpr Vec2 flagCell{96, 70};
// For a cell 96 wide this gives 64, which leaves 6 of the cell's 70 in height unused.
constexpr float flagHeight = flagCell.x * 2 / 3;  ///< A flag is drawn whole, three by two, in its cell.

void AddLanguages(const Workbench& bench, const Widget& card) {
  const Widget well = Plate(card, "LanguagePanel", wellColor, 26).AlongTop(270, 400, 36);
  const Widget list = Group(Group(Group(well, "Mask"), "ScrollRect"), "Languanges");
  const Ref<GridLayout> grid = list->Add<GridLayout>();
  // Five cells of 96 with four gaps of 12 take 528 of the 568 inside the well. Four rows take 346
  // of its 400, and a fifth would need 438, so the grid holds twenty flags.
  grid->columns = 5;
  grid->cellSize = flagCell;
  grid->spacing = {12, 22};
  grid->horizontal = grid->vertical = Align::Center;
  for (const auto& language : dicDugmeJezik) {
    // A key with no entry in the flags map makes at() throw, so a language added to dicDugmeJezik
    // needs its flag there too. An entry that no language uses does no harm.
    const Widget flag = Pressable(Picture(list, language.first, SpriteNamed("Flags/" + flags.at(language.first))))
                            .OnClick(bench.language, &LanguageManager::ClickOnLanguage, language.first);
    // Passes 3, the empty strip above and below the flag, so the mark can keep to the flag and not
    // the cell.
    AddChosenMark(flag, (flagCell.y - flagHeight) / 2);
  }
  // The box starts with the British flag, in step with the English texts that BuildPanels writes
  // at first.
  const Widget chosen = Group(Group(card, "LangBox").Around(Anchor::top, {-170, -184}, {150, 110}), "Language");
  Picture(chosen, "Image", SpriteNamed("Flags/uk")).Fill();
}

}  // namespace

void AddSettings(const Workbench& bench) {
  const Widget card = bench.DialogPanel("GameSettings", {640, 840}, "SettingPanel").card;
  bench.Says(Title(card, "Text"), Phrase::Settings);
  // DialogPanel has made the cross before the title, so it is lifted above it here.
  card["Back"]->SetAsLastSibling();
  AddLanguages(bench, card);

  LanguageManager& language = *bench.language;
  language.enabledSound = IconNamed("SoundOn");
  language.disabledSound = IconNamed("SoundOff");
  language.enabledMusic = IconNamed("Music");
  language.disabledMusic = IconNamed("MusicOff");
  // Both switches are made alike and differ in name, place and the method they call. Their icon
  // child is renamed "Sound", after which it can no longer be found as "Icon".
  const auto addSwitch = [&](const std::string& name, float x, void (LanguageManager::*flip)() const) {
    IconButton(card, name, "SoundOn", Tone::Sky, 112)
        .Around(Anchor::top, {x, -184}, {112, 112})
        .OnClick(bench.language, flip)["Icon"]
        ->name = "Sound";
  };
  addSwitch("SoundBtn", 40, &LanguageManager::EnableSound);
  addSwitch("MusicBtn", 190, &LanguageManager::EnableMusic);

  const Widget buttons = Row(card, "Buttons", 20).AlongBottom(46, 88);
  bench.PhraseButton(buttons, "RateApp", Phrase::RateApp, Tone::Gold, {330, 88}, "Star")
      .OnClick(bench.menus, &MenuMenager::RateApp);
  const Widget logOut = bench.PhraseButton(buttons, "LogIn", Phrase::LogIn, Tone::Plum, {220, 88});
  // The manager keeps the very text that PhraseButton registered for translation, so whatever it
  // writes there and a change of language both land on one label.
  language.logInLogOutObj = logOut.OnClick(bench.sharing, &FacebookManager::UserLogin)["Text"].Get<Text>();
}

}  // namespace sorvane::Kestrova
