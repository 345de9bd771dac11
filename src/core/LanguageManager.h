#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/scene/Scene.h"
#include "engine/text/Font.h"

namespace sorvane {

class Text;

/// The shop's texts in the chosen language. It translates every text below "Canvas" whose node's name begins with "_",
/// and holds the lists that others show by number.
class LanguageManager final : public Component {
 public:
  static constexpr std::string_view settingsKey = "ChosenLanguage";
  static inline const std::string defaultLanguage = "uk";

  std::string chosenLanguage;
  std::vector<std::string> questions;
  std::vector<std::string> messages;
  std::vector<std::string> questTips;
  std::string notificationSell;

  static Ref<LanguageManager> Instance() { return Scene::Single<LanguageManager>(); }

  void OnCreate() override;
  void OnSceneLoaded() override;

  /// A code without a resource gives the default language.
  void SetLanguage(const std::string& lan);
  /// False when the resource is not well formed.
  bool LoadLanguage(const std::string& lang);

  /// Empty for a number that the language lacks.
  std::string QuestionText(int id) const { return Entry(questions, id); }
  std::string MessageText(int id) const { return Entry(messages, id); }
  std::string QuestTipText(int id) const { return Entry(questTips, id); }

  /// The entry of that name, for a text that is made while the game runs; else `fallback`.
  std::string Translated(const std::string& name, const std::string& fallback) const;

  std::vector<Ref<Text>> ReturnTextsWithName(std::string_view name) const;

  /// For translators: writes a file for each language with whatever that language still lacks.
  void SaveTranslations();

 private:
  void UpdateTranslation();
  void GetTexts();
  void ChangeFonts();
  void ReadEntry(const std::string& name, const std::string& text);
  static std::string Entry(const std::vector<std::string>& list, int id);
  FontPtr FontOf(std::string_view language) const;
  bool CompleteTranslation();

  std::vector<Ref<Text>> textForTranslation;
  OrderedMap<std::string, std::string> stringsForTranslation;
  FontPtr defaultFont;
  FontPtr koreanFont;
  FontPtr callBackFont;
};

}  // namespace sorvane
