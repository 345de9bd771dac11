#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextStyle.h"

namespace sorvane {

/// A text set in a box. Positions count from the box's top left corner, with y up; an unlimited side is as long as the
/// text needs.
struct TextLayout {
  struct Glyph {
    GlyphId id;
    Vec2 pen;
    float advance = 0;
    float thickening = 0;  ///< In ems.
    std::optional<Color> color;
    std::size_t character = 0;  ///< In its paragraph.
  };

  static TextLayout Set(std::string_view text, const TextStyle& style, const Vec2& box);

  std::vector<Glyph> glyphs;
  float size = 0;  ///< After shrinking.
  int lineCount = 0;
  Vec2 extent;

  /// It is too large for the box even at its smallest.
  bool overflows = false;

  /// How many characters no installed font has.
  int missingGlyphs = 0;
};

}  // namespace sorvane
