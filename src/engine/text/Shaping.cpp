/*
 * Turns one line of characters into positioned glyphs with Raqm, choosing a face for each
 * character so that fallback fonts can mix within a line. The caller settles the direction, for
 * which RunsRightToLeft looks at the first letter. Lengths are divided by the em size, so one
 * result serves every text size.
 */
#include "engine/text/Shaping.h"

#include <raqm.h>

#include <memory>
#include <span>

#include "engine/Engine.h"
#include "engine/base/Strings.h"
#include "engine/text/Typefaces.h"

namespace sorvane {
namespace {

/// The shaper counts in sixty-fourths of a pixel.
constexpr float unitsPerEm = 64.0F * Typefaces::emPixels;

bool IsRightToLeft(char32_t c) { return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFEFC); }

bool IsLeftToRightLetter(char32_t c) {
  return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= 0xC0 && c < 0x0590) || c >= 0x3040;
}

}  // namespace

// Digits, spaces and punctuation decide nothing, so "12 abc" is settled by the "a"; without any
// letter the answer is left to right.
bool RunsRightToLeft(std::u32string_view characters) {
  for (const char32_t character : characters) {
    if (IsRightToLeft(character)) return true;
    if (IsLeftToRightLetter(character)) return false;
  }
  return false;
}

std::vector<ShapedGlyph> ShapeLine(std::u32string_view characters, const std::string& fontPattern, bool rightToLeft) {
  if (characters.empty()) return {};
  // The faces are shared, and they are used until the last glyph's style flags have been read.
  const std::scoped_lock lock(Typefaces::Mutex());
  const std::unique_ptr<raqm_t, void (*)(raqm_t*)> shaper(raqm_create(), raqm_destroy);
  const std::vector<std::uint32_t> text(characters.begin(), characters.end());
  raqm_set_text(shaper.get(), text.data(), text.size());
  raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
  raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
  for (std::size_t at = 0; at < text.size(); ++at) {
    FT_Face face = Typefaces::For(fontPattern, characters[at]);
    if (!face) throw FatalError("No font is installed: the game has nothing to write its texts with");
    raqm_set_freetype_face_range(shaper.get(), face, at, 1);
  }
  // A failed layout gives no glyphs, just like an empty line.
  if (!raqm_layout(shaper.get())) return {};

  std::size_t count = 0;
  const raqm_glyph_t* first = raqm_get_glyphs(shaper.get(), &count);
  const bool wantsBold = Contains(fontPattern, "bold");
  std::vector<ShapedGlyph> glyphs;
  for (const raqm_glyph_t& glyph : std::span(first, count)) {
    // The cluster is an index into the characters passed in, so for part of a paragraph it counts
    // from that part's start.
    glyphs.push_back({.id = {glyph.ftface, glyph.index},
                      .character = glyph.cluster,
                      .offset = Vec2{glyph.x_offset, glyph.y_offset} / unitsPerEm,
                      .advance = static_cast<float>(glyph.x_advance) / unitsPerEm,
                      .light = wantsBold && !(glyph.ftface->style_flags & FT_STYLE_FLAG_BOLD)});
  }
  return glyphs;
}

}  // namespace sorvane
