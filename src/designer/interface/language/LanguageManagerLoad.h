#pragma once

#include "designer/interface/language/LanguageFiles.h"

namespace sorvane::Kestrova {

/// Puts the loading scene's one label into the chosen language.
class LanguageManagerLoad final : public Component {
 public:
  LanguageFonts fonts;
  Ref<Text> loadingObj;
  std::string loading = "Loading";

  void OnStart() override { ClickOnLanguage(ChosenLanguage()); }
  void ClickOnLanguage(const std::string& lan);
};

}  // namespace sorvane::Kestrova
