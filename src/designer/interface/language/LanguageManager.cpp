/*
 * Puts the chosen language into the designer's labels and messages, and keeps the settings menu in
 * step with the stored settings. ClickOnLanguage stores the choice, reads its file and spreads the
 * texts by their Phrase positions; texts that the file lacks stay as they are. Translated looks up
 * a single phrase in the file of the stored language. RefreshOptionsMenu draws from the settings,
 * so they must be written before it runs.
 */
#include "designer/interface/language/LanguageManager.h"

#include "core/FlagGrid.h"
#include "designer/DesignerScene.h"
#include "designer/interface/AudioMenager.h"
#include "designer/interface/Messages.h"
#include "designer/interface/Sharing.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Image.h"

namespace sorvane::Kestrova {
namespace {

// In the order of the message ids, which index listOfMessages.
constexpr std::array<Phrase, Message::count> messagePhrases = {
    Phrase::LogInQuestion, Phrase::LogInSuccessful, Phrase::ImagePosted, Phrase::NoSpaceAround,
    Phrase::NotSaved,      Phrase::SavedDesign,     Phrase::NotLoaded};

Ref<Node> InSettings(const std::string& path) { return OnCanvas("GameSettings/SettingPanel/" + path); }

}  // namespace

void LanguageManager::ClickOnLanguage(const std::string& lan) {
  // Stored before the file is read, so the choice stands even when reading fails.
  Settings::SetString(languageKey, lan);
  const std::string suffix = dicDugmeJezik.Get(lan);
  if (const auto texts = ReadLanguageFile(suffix)) {
    const auto has = [&](Phrase phrase) { return static_cast<std::size_t>(phrase) < texts->size(); };
    const auto textOf = [&](Phrase phrase, const std::string& present) {
      return has(phrase) ? (*texts)[static_cast<std::size_t>(phrase)] : present;
    };

    // The messages change if the file reaches SavedDesign; a shorter one leaves them as they are,
    // though the labels below still take what it has.
    if (has(Phrase::SavedDesign)) {
      for (std::size_t id = 0; id < messagePhrases.size(); ++id)
        listOfMessages[id] = textOf(messagePhrases[id], listOfMessages[id]);
    } else {
      Log::Warning(unreadableLanguage);
    }
    logIn = textOf(Phrase::LogIn, logIn);
    logOut = textOf(Phrase::LogOut, logOut);
    for (const auto& [phrase, label] : labels)
      SetStringToText(textOf(phrase, label->text), label, fonts.GetFont(suffix));
    Manager<FacebookManager>()->SetLoginButtonText();
    // Copies from the template row, so it must follow the labels.
    RefreshLoadMenu();
  }
  RefreshOptionsMenu();
}

std::string LanguageManager::Translated(Phrase phrase, const std::string& english) {
  const auto texts = ReadLanguageFile(dicDugmeJezik.Get(ChosenLanguage()));
  const auto place = static_cast<std::size_t>(phrase);
  // A missing file, a short one or an empty entry gives the English text. The file is read again
  // at each call.
  return texts && place < texts->size() && !(*texts)[place].empty() ? (*texts)[place] : english;
}

// The rows follow their template, which is one of the labels.
void LanguageManager::RefreshLoadMenu() {
  const Ref<Node> content = OnCanvas("Load/Panel/Holder/ScrollRect/Content");
  const auto labelOf = [](const Ref<Node>& row) { return row->Find("Holder/Buttons/Load/Text")->Get<Text>(); };
  const Ref<Text> model = labelOf(content->Find("LoadButtonEmpty"));
  for (const Ref<Node>& row : content->Children()) SetStringToText(model->text, labelOf(row), model->style.font);
}

void LanguageManager::Flip(std::string_view key) const {
  Settings::SetString(key, SwitchIsOn(key) ? "false" : "true");
  RefreshOptionsMenu();
}

void LanguageManager::RefreshOptionsMenu() const {
  // A language without a button leaves the flag as it was.
  if (dicDugmeJezik.Contains(ChosenLanguage())) {
    const Ref<Node> flags = InSettings("LanguagePanel/Mask/ScrollRect/Languanges");
    InSettings("LangBox/Language/Image")->Get<Image>()->sprite = flags->Find(ChosenLanguage())->Get<Image>()->sprite;
    FlagGrid::MarkChosen(*flags, ChosenLanguage());
  }
  InSettings("SoundBtn/Sound")->Get<Image>()->sprite = SwitchIsOn("sound") ? enabledSound : disabledSound;
  InSettings("MusicBtn/Sound")->Get<Image>()->sprite = SwitchIsOn("music") ? enabledMusic : disabledMusic;
}

std::string LanguageManager::CreateVerticalText(std::string_view txt) {
  std::u32string column;
  // Goes by code points rather than bytes, so a character of several bytes stays whole. "abc"
  // becomes a, b and c on three lines, with no break at either end.
  for (const char32_t character : DecodeUtf8(txt)) column.append(column.empty() ? U"" : U"\n").push_back(character);
  return EncodeUtf8(column);
}

}  // namespace sorvane::Kestrova
