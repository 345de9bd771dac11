#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/ui/Text.h"

namespace sorvane::Kestrova {

/// The suffix of each language button's file.
inline const OrderedMap<std::string, std::string> dicDugmeJezik = {
    {"UnitedKingdom", "_uk"}, {"America", "_usa"},   {"France", "_fr"},  {"Germany", "_ger"},     {"Spain", "_spa"},
    {"Italy", "_ita"},        {"Portugal", "_por"},  {"Sweden", "_swe"}, {"Poland", "_pol"},      {"Serbia", "_srb"},
    {"Russian", "_rus"},      {"Greece", "_gre"},    {"Turkey", "_tur"}, {"SaudiArabia", "_sau"}, {"China", "_zh"},
    {"Japan", "_jp"},         {"SouthKorea", "_kor"}};

inline constexpr std::string_view languageKey = "choosenLanguage";
inline constexpr std::string_view unreadableLanguage = "Error XML parssing....";

/// The name of the chosen language's button.
std::string ChosenLanguage();

/// The texts of a language file, which are known by their positions. Nothing when it is missing or not well formed.
std::optional<std::vector<std::string>> ReadLanguageFile(const std::string& suffix);

/// The three fonts of the designer's languages.
struct LanguageFonts {
  FontPtr regularFont;
  FontPtr fallBackFont;
  FontPtr koreanFont;

  FontPtr GetFont(const std::string& suffix) const;
};

void SetStringToText(const std::string& text, const Ref<Text>& label, const FontPtr& font);

}  // namespace sorvane::Kestrova
