/*
 * Reads the designer's language files into lists of texts, picks a font by a file's suffix, and
 * trims translators' sheets to the rows in use. A text has no key, just its position, so a list
 * must keep the order of its file. The suffix given to ReadLanguageFile also goes to GetFont, for
 * the labels that SetStringToText fills.
 */
#include "designer/interface/language/LanguageFiles.h"

#include <algorithm>

#include "core/ShippedFile.h"
#include "designer/model/DesignerParser.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Settings.h"

namespace sorvane {
namespace {

/// The suffixes of the languages that the regular font does not suit.
constexpr std::string_view badLanguages = "_sau_rus_zh_szh_jp_gre_pol_tur_srb";
constexpr std::string_view badLanguages2 = "_kor";

/// The rows of a translator's sheet that the designer does not use; its first text stands in row 2.
bool IsUnusedRow(std::size_t row) {
  // Both ends belong to a run: of rows 2 to 9, rows 3, 7, 8 and 9 are kept.
  static constexpr std::array<std::pair<std::size_t, std::size_t>, 8> runs = {
      {{2, 2}, {4, 6}, {10, 13}, {15, 32}, {35, 37}, {40, 42}, {44, 45}, {47, 57}}};
  return std::ranges::any_of(runs, [row](const auto& run) { return row >= run.first && row <= run.second; });
}

}  // namespace

std::string Kestrova::ChosenLanguage() { return Settings::GetString(languageKey, "UnitedKingdom"); }

std::optional<std::vector<std::string>> Kestrova::ReadLanguageFile(const std::string& suffix) {
  const std::optional<std::string> document =
      suffix.empty() ? std::nullopt : Resources::LoadText("XML/Language/Language" + suffix);
  if (!document) return std::nullopt;
  try {
    const XmlElement root = XmlElement::Parse(*document);
    std::vector<std::string> texts;
    // An entry without text still takes a place, or the positions after it would shift.
    for (const XmlElement* entry : root.Children("xml")) texts.push_back(entry->text);
    ShippedFile::WarnOfUnplaced("XML/Language/Language" + suffix, root);
    return texts;
  } catch (const XmlError&) {
    Log::Warning(unreadableLanguage);
    return std::nullopt;
  }
}

FontPtr Kestrova::LanguageFonts::GetFont(const std::string& suffix) const {
  // The suffix is looked for inside the list, so _rus gives the fallback font, _kor the Korean one
  // and _uk the regular one.
  if (Contains(badLanguages, suffix)) return fallBackFont;
  return Contains(badLanguages2, suffix) ? koreanFont : regularFont;
}

void Kestrova::SetStringToText(const std::string& text, const Ref<Text>& label, const FontPtr& font) {
  if (!label) return;
  label->text = text;
  label->style.font = font;
}

void Parser::FixTranlations() {
  for (const std::string suffix : {"_rus", "_tur", "_srb", "_ger", "_zh", "_szh", "_spa", "_gre", "_sau", "_uk",
                                   "_swe", "_jp",  "_pol", "_id",  "_fr", "_kor", "_por", "_usa", "_ita", "_ms"}) {
    const auto texts = Kestrova::ReadLanguageFile(suffix);
    // The first file that cannot be read ends the run; those written before it stay.
    if (!texts) return;
    XmlElement trimmed("xml");
    for (std::size_t position = 0; position < texts->size(); ++position) {
      // Position 0 is row 2, which is dropped, so the text at position 1 opens the trimmed file.
      if (!IsUnusedRow(position + 2)) trimmed.Add("xml").text = (*texts)[position];
    }
    if (!Files::Write(GetDataPath(false) / ("Language" + suffix), trimmed.ToDocument())) return;
  }
}

}  // namespace sorvane
