/*
 * Turns a fontconfig pattern and a character into an open FreeType face. A lookup first asks a
 * cache keyed by pattern and character, and behind it one keyed by file and face index, so that
 * many characters share one open font. Both live in one immortal library with no lock of its own,
 * so callers hold `Mutex()` around the lookup and the use of the face.
 */
#include "engine/text/Typefaces.h"

#include <fontconfig/fontconfig.h>

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/Immortal.h"

namespace sorvane::Typefaces {
namespace {

/// Preferred, in this order, for what the asked family lacks.
constexpr std::array fallbackFamilies = {"Noto Sans", "Noto Sans Arabic", "WenQuanYi Micro Hei"};

using Pattern = std::unique_ptr<FcPattern, void (*)(FcPattern*)>;

const FcChar8* AsFontconfigText(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

struct Library {
  Library() { FT_Init_FreeType(&freeType); }

  FT_Face Open(const FcPattern& match) {
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(&match, FC_FILE, 0, &file) != FcResultMatch) return nullptr;
    FcPatternGetInteger(&match, FC_INDEX, 0, &index);

    const auto* path = reinterpret_cast<const char*>(file);
    // The key copies the path, which belongs to the pattern. A file that fails to open leaves a
    // null entry and is tried again next time.
    FT_Face& face = opened[{path, index}];
    if (!face && FT_New_Face(freeType, path, index, &face) == 0) FT_Set_Pixel_Sizes(face, 0, emPixels);
    return face;
  }

  /// The installed face nearest to the pattern that has the character.
  FT_Face Match(const std::string& wanted, char32_t character) {
    // A pattern that does not parse asks for nothing in particular.
    Pattern pattern(FcNameParse(AsFontconfigText(wanted.c_str())), FcPatternDestroy);
    if (!pattern) pattern.reset(FcPatternCreate());
    if (!pattern) return nullptr;
    // Appended behind the asked family, since fontconfig prefers earlier values.
    for (const char* family : fallbackFamilies) FcPatternAddString(pattern.get(), FC_FAMILY, AsFontconfigText(family));
    const std::unique_ptr<FcCharSet, void (*)(FcCharSet*)> needed(FcCharSetCreate(), FcCharSetDestroy);
    FcCharSetAddChar(needed.get(), character);
    // This steers the choice but does not bind it: when no font has the character, the match is
    // still some font.
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, needed.get());
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, pattern.get(), &result), FcPatternDestroy);
    return match ? Open(*match) : nullptr;
  }

  FT_Face Find(const std::string& pattern, char32_t character) {
    FT_Face& face = matches[pattern][character];
    if (!face) face = Match(pattern, character);
    return face;
  }

  FT_Library freeType = nullptr;
  std::map<std::pair<std::string, int>, FT_Face> opened;
  std::map<std::string, std::map<char32_t, FT_Face>> matches;
};

}  // namespace

FT_Face For(const std::string& pattern, char32_t character) {
  auto& library = Immortal<Library>();
  // The letter stands for the pattern's usual face, so text stays in one font, and only characters
  // whose glyph index there is 0 cost a second lookup.
  FT_Face own = library.Find(pattern, U'a');
  if (!own || FT_Get_Char_Index(own, character) != 0) return own;
  FT_Face fallback = library.Find(pattern, character);
  return fallback ? fallback : own;
}

std::recursive_mutex& Mutex() { return Immortal<std::recursive_mutex>(); }

}  // namespace sorvane::Typefaces
