#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/GlyphAtlas.h"

namespace sorvane {

/// Lengths are in ems.
struct ShapedGlyph {
  GlyphId id;
  std::size_t character = 0;  ///< Which one it stands for.
  Vec2 offset;
  float advance = 0;
  bool light = false;  ///< From a regular face that stands in for a bold one.
};

/// Whether the first letter is of a script that runs from right to left.
bool RunsRightToLeft(std::u32string_view characters);

/// The glyphs of one line from left to right: joined, kerned, and from fallback fonts where need be.
std::vector<ShapedGlyph> ShapeLine(std::u32string_view characters, const std::string& fontPattern, bool rightToLeft);

}  // namespace sorvane
