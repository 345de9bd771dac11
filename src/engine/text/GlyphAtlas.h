#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/base/Geometry.h"

namespace sorvane {

/// One glyph of one installed face.
struct GlyphId {
  void* face = nullptr;
  unsigned index = 0;

  auto operator<=>(const GlyphId&) const = default;
};

/// The glyphs drawn so far, as distance fields on one sheet: 0.5 on the outline, more inside. So one picture of a glyph
/// serves every size, weight and outline.
class GlyphAtlas {
 public:
  static constexpr int side = 2048;

  /// Texels from the outline at which the field reaches 0 or 1.
  static constexpr int reach = 8;

  struct Glyph {
    Rect area;  ///< In ems from the pen; empty for a blank.
    Rect uv;
  };

  static GlyphAtlas& Shared();

  /// The field's value at a distance outside the outline, given in ems.
  static float EdgeAt(float ems);

  /// A full sheet is wiped and begun again.
  Glyph Get(const GlyphId& id);

  const std::vector<std::uint8_t>& Pixels() const { return pixels; }
  int UsedRows() const { return shelfTop + shelfHeight; }
  int Revision() const { return revision; }

 private:
  Glyph Rasterise(const GlyphId& id);
  glm::ivec2 Reserve(int width, int height);

  std::map<GlyphId, Glyph> glyphs;
  std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(side);  ///< Grows with the rows in use.
  int shelfTop = 0;
  int shelfHeight = 1;
  int shelfUsed = 0;
  int revision = 0;
};

}  // namespace sorvane
