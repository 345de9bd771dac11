/*
 * Loads a language's XML resource into a table of named strings and three numbered lists, then
 * writes the strings over the canvas texts whose node names match. `SetLanguage` drives the chain:
 * it settles the code, marks its flag, collects the texts, loads the strings and applies them. The
 * texts must be collected before `ChangeFonts`, which walks them. `SaveTranslations` borrows the
 * same loading for other languages, and so ends by setting the player's language again.
 */
#include "core/LanguageManager.h"

#include <fmt/format.h>

#include "core/EnglishTexts.h"
#include "core/FlagGrid.h"
#include "core/GlobalVariables.h"
#include "core/Lists.h"
#include "core/ShippedFile.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Xml.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace sorvane {
namespace {

using namespace EnglishTexts;

const std::string resourcePrefix = "Languages/Sorvane_";
constexpr std::array<std::string_view, 7> callBackFontLanguages = {"srb", "rus", "jp", "gre", "sau", "pol", "tur"};

Ref<Node> FindCanvas() { return Scene::Root().Find("Canvas"); }

std::string WithoutArabicVowelMarks(std::string_view text) {
  // Decoded first because each mark is a code point of its own, but two bytes in UTF-8.
  std::u32string letters = DecodeUtf8(text);
  std::erase_if(letters, [](char32_t letter) { return letter >= U'\u064B' && letter <= U'\u0652'; });
  return EncodeUtf8(letters);
}

/// Appends the defaults that the list does not hold; false when it held them all.
bool Complete(std::vector<std::string>& list, std::span<const std::string_view> defaults) {
  // Defaults are compared by their whole text and go to the end. An empty list therefore gets them
  // under their own numbers, while a list of messages that holds just "No free racks" gains the
  // other 11.
  const std::size_t before = list.size();
  for (const std::string_view text : defaults) {
    if (!Holds(list, text)) list.emplace_back(text);
  }
  return list.size() > before;
}

template <class List>
void AddAll(XmlElement& root, const std::string& name, const List& texts) {
  for (const auto& text : texts) root.Add(name).text = text;
}

void ShowFlagOf(const std::string& language) {
  const Ref<Node> canvas = FindCanvas();
  const Ref<Node> panel = canvas ? canvas->Find("Settings/SettingPanel") : nullptr;
  const Ref<Node> flags = panel ? panel->Find("LanguagePanel/Image/Mask/ScrollRect/Languanges") : nullptr;
  const Ref<Node> choice = flags ? flags->Find(language) : nullptr;
  // A missing canvas, panel or flag ends here without an error, so a scene with no settings panel
  // can still be translated.
  if (!choice) return;
  panel->Find("LangBox/Language/Globe/Current")->Get<Image>()->sprite = choice->Get<Image>()->sprite;
  FlagGrid::MarkChosen(*flags, language);
}

}  // namespace

void LanguageManager::OnCreate() {
  // The fonts come before `SetLanguage`, which already hands them to the texts.
  defaultFont = Resources::LoadFont("Fonts/GROBOLD");
  koreanFont = Resources::LoadFont("Fonts/hline");
  callBackFont = Resources::LoadFont("Fonts/ArialPitanja");
  SetLanguage(Settings::GetString(settingsKey, defaultLanguage));
}

void LanguageManager::OnSceneLoaded() {
  // Another scene brings another canvas, whose texts have to be collected and translated afresh.
  if (Scene::ActiveName() != "Loading") SetLanguage(Settings::GetString(settingsKey, defaultLanguage));
}

void LanguageManager::SetLanguage(const std::string& lan) {
  // This only tests that the resource exists; whether it parses shows later, in `LoadLanguage`.
  chosenLanguage = Resources::LoadText(resourcePrefix + lan) ? lan : defaultLanguage;
  ShowFlagOf(chosenLanguage);
  UpdateTranslation();
}

void LanguageManager::UpdateTranslation() {
  GetTexts();
  LoadLanguage(chosenLanguage);
  ChangeFonts();
}

void LanguageManager::GetTexts() {
  const Ref<Node> canvas = FindCanvas();
  textForTranslation = canvas ? canvas->GetAllInSubtree<Text>() : std::vector<Ref<Text>>{};
  // Texts without the underscore keep what the scene gives them, such as numbers or names.
  std::erase_if(textForTranslation, [](const Ref<Text>& text) { return !text->node->name.starts_with('_'); });
}

bool LanguageManager::LoadLanguage(const std::string& lang) {
  // Emptied first, so that no entry of the previous language remains beside the new ones.
  stringsForTranslation.Clear();
  questions.clear();
  messages.clear();
  questTips.clear();

  bool parsed = true;
  try {
    const XmlElement root = XmlElement::Parse(Resources::LoadText(resourcePrefix + lang).value_or(""));
    for (const XmlElement* entry : root.Children()) {
      ReadEntry(entry->name, lang == "ar" ? WithoutArabicVowelMarks(entry->text) : entry->text);
    }
    ShippedFile::WarnOfUnplaced(resourcePrefix + lang, root);
  } catch (const XmlError& error) {
    Log::Warning(fmt::format("{}{}: {}", resourcePrefix, lang, error.what()));
    parsed = false;
  }

  // A list that the file does not give is the English one, also when the file is damaged: pop-ups and alerts show
  // their texts by number, and would otherwise stand empty.
  if (questions.empty()) Complete(questions, defaultQuestions);
  if (messages.empty()) Complete(messages, defaultMessages);
  if (questTips.empty()) Complete(questTips, defaultQuestTips);
  // The defaults are in place by now, but a damaged language is not stored as the player's
  // setting.
  if (!parsed) return false;

  chosenLanguage = lang;
  Settings::SetString(settingsKey, lang);
  Settings::Save();
  return true;
}

void LanguageManager::ReadEntry(const std::string& name, const std::string& text) {
  // Repeated elements build the lists, and their order in the file gives the numbers: the third
  // "question" becomes number 2.
  if (name == "question") {
    questions.push_back(text);
  } else if (name == "message") {
    messages.push_back(text);
  } else if (name == "questTip") {
    questTips.push_back(text);
  } else if (name == "_soldItems") {
    notificationSell = text;
  } else if (!stringsForTranslation.Add(name, text)) {
    Log::Info(fmt::format("Elemenat {} vec postoji.", name));
  }
}

FontPtr LanguageManager::FontOf(std::string_view language) const {
  if (language == "kor") return koreanFont;
  return Holds(callBackFontLanguages, language) ? callBackFont : defaultFont;
}

void LanguageManager::ChangeFonts() {
  for (const Ref<Text>& text : textForTranslation) {
    // A text with no entry keeps both its present wording and its font.
    if (const std::string* translation = stringsForTranslation.Find(text->node->name)) {
      text->text = *translation;
      text->style.font = FontOf(chosenLanguage);
    } else {
      Log::Info("Nema teksta za " + text->node->name);
    }
  }
}

std::string LanguageManager::Translated(const std::string& name, const std::string& fallback) const {
  const std::string* translation = stringsForTranslation.Find(name);
  return translation ? *translation : fallback;
}

std::string LanguageManager::Entry(const std::vector<std::string>& list, int id) {
  // With 12 messages, 11 is the last valid number; 12 and -1 both give an empty text.
  return id >= 0 && id < std::ssize(list) ? list[id] : "";
}

std::vector<Ref<Text>> LanguageManager::ReturnTextsWithName(std::string_view name) const {
  std::vector<Ref<Text>> named = textForTranslation;
  // An empty reference is dropped before its node is read.
  std::erase_if(named, [&](const Ref<Text>& text) { return !text || text->node->name != name; });
  return named;
}

bool LanguageManager::CompleteTranslation() {
  // Collected with `|=`, which does not short-circuit, so every list is completed even when an
  // earlier step has already added something.
  bool added = false;
  for (const Ref<Text>& text : textForTranslation) {
    if (text) added |= stringsForTranslation.Add(text->node->name, text->text);
  }
  added |= Complete(messages, defaultMessages);
  added |= Complete(questions, defaultQuestions);
  return added;
}

void LanguageManager::SaveTranslations() {
  // A copy, because `LoadLanguage` overwrites both `chosenLanguage` and the stored setting on each
  // pass of the loop.
  const std::string playersLanguage = chosenLanguage;
  for (const std::string_view code : GlobalVariables::allLanguages) {
    const Path file = Resources::Folder() / "Languages" / fmt::format("Lang_{}.xml", code);
    const bool present = Files::Exists(file);
    // An existing file is rewritten only if its language loads and something was added to it. When
    // loading fails, `CompleteTranslation` does not run and the file stays as it is.
    if (present && !(LoadLanguage(std::string(code)) && CompleteTranslation())) continue;

    XmlElement root("XML");
    for (const auto& [name, text] : stringsForTranslation) {
      if (!present || !Holds(GlobalVariables::translationsNotToSave, name)) root.Add(name).text = text;
    }
    if (present) {
      AddAll(root, "message", messages);
      AddAll(root, "question", questions);
    } else {
      AddAll(root, "message", defaultMessages);
      AddAll(root, "question", defaultQuestions);
      AddAll(root, "questTip", defaultQuestTips);
    }
    std::ignore = Files::Write(file, root.ToDocument());
  }
  // Brings back the player's lists, canvas texts and stored setting after the loop has gone
  // through other languages.
  SetLanguage(playersLanguage);
}

}  // namespace sorvane
