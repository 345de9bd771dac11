/*
 * Stores the chosen language before reading its file, then shows the loading word in that
 * language's font.
 */
#include "designer/interface/language/LanguageManagerLoad.h"

#include "engine/base/Log.h"
#include "engine/platform/Settings.h"

namespace sorvane::Kestrova {

void LanguageManagerLoad::ClickOnLanguage(const std::string& lan) {
  constexpr std::size_t position = 13;
  Settings::SetString(languageKey, lan);
  const std::string suffix = dicDugmeJezik.Get(lan);
  const auto texts = ReadLanguageFile(suffix);
  if (!texts) return;
  // A file too short to hold this entry leaves the previous word in the label.
  if (position < texts->size()) {
    loading = (*texts)[position];
  } else {
    Log::Warning(unreadableLanguage);
  }
  SetStringToText(loading, loadingObj, fonts.GetFont(suffix));
}

}  // namespace sorvane::Kestrova
