/*
 * Renders each glyph once with FreeType, turns its coverage into a distance field and packs that
 * into a shared sheet. Get answers from the map, or has Rasterise draw the glyph into a block that
 * Reserve hands out in rows, called shelves. When the sheet is full, Reserve empties the map and
 * starts at the top again, so uv handed out before then no longer hold. The revision rises with
 * each glyph drawn.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/text/Typefaces.h"

namespace sorvane {
namespace {

constexpr int reach = GlyphAtlas::reach;

/// Turns coverage into distances. A partly covered pixel lies (0.5 - coverage) outside the outline; every other one is
/// as far away as the nearest way through such a pixel makes it.
class DistanceField {
 public:
  explicit DistanceField(const FT_Bitmap& bitmap)
      : width(static_cast<int>(bitmap.width) + 2 * reach),
        height(static_cast<int>(bitmap.rows) + 2 * reach),
        bitmap(bitmap),
        nearest(static_cast<std::size_t>(width) * height, reach) {
    // Only bitmap pixels can be on the outline, and the border is as wide as the reach, so
    // SpreadFrom never leaves the arrays.
    for (int y = reach; y < height - reach; ++y) {
      for (int x = reach; x < width - reach; ++x) {
        if (OnOutline(x, y)) SpreadFrom(x, y);
      }
    }
  }

  std::uint8_t At(int x, int y) const {
    const float coverage = Coverage(x, y);
    float inward = coverage - 0.5F;
    if (coverage == 0 || coverage == 1) inward = std::copysign(nearest[y * width + x], inward);
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(0.5F + inward / (2 * reach)) * 255));
  }

  const int width;
  const int height;

 private:
  float Coverage(int x, int y) const {
    const bool inside = x >= reach && y >= reach && x < width - reach && y < height - reach;
    return inside ? static_cast<float>(bitmap.buffer[(y - reach) * bitmap.pitch + x - reach]) / 255 : 0;
  }

  bool OnOutline(int x, int y) const {
    if (Coverage(x, y) < 1) return Coverage(x, y) > 0;
    // A full pixel next to an empty one also counts: there the outline runs between pixels and no
    // partly covered one marks it.
    return Coverage(x - 1, y) * Coverage(x + 1, y) * Coverage(x, y - 1) * Coverage(x, y + 1) == 0;
  }

  void SpreadFrom(int fromX, int fromY) {
    const float inward = Coverage(fromX, fromY) - 0.5F;
    for (int y = fromY - reach; y <= fromY + reach; ++y) {
      for (int x = fromX - reach; x <= fromX + reach; ++x) {
        // With coverage 0.75 the outline lies 0.25 beyond the pixel's centre, so an empty pixel 3
        // away is 2.75 from it and a full one 3.25.
        const float way = length(Vec2{x - fromX, y - fromY}) + (Coverage(x, y) > 0.5F ? inward : -inward);
        nearest[y * width + x] = std::min(nearest[y * width + x], way);
      }
    }
  }

  const FT_Bitmap& bitmap;
  std::vector<float> nearest;
};

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
  static GlyphAtlas atlas;
  return atlas;
}

float GlyphAtlas::EdgeAt(float ems) {
  constexpr float faintestEdge = 0.06F;
  // Empty texels hold 0, so an edge at 0 would take them in as well.
  return std::max(0.5F - ems * Typefaces::emPixels / (2 * reach), faintestEdge);
}

GlyphAtlas::Glyph GlyphAtlas::Get(const GlyphId& id) {
  if (const auto found = glyphs.find(id); found != glyphs.end()) return found->second;
  const Glyph glyph = Rasterise(id);
  glyphs.emplace(id, glyph);
  return glyph;
}

GlyphAtlas::Glyph GlyphAtlas::Rasterise(const GlyphId& id) {
  // Held to the end, because the field reads the bitmap in the face's glyph slot, which the next
  // load overwrites.
  const std::scoped_lock lock(Typefaces::Mutex());
  auto* face = static_cast<FT_Face>(id.face);
  if (FT_Load_Glyph(face, id.index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  if (face->glyph->bitmap.width == 0) return {};

  const DistanceField field(face->glyph->bitmap);
  const glm::ivec2 corner = Reserve(field.width, field.height);
  // The bitmap's top row goes to the block's highest row, so that uv and area both grow upwards.
  for (int y = 0; y < field.height; ++y) {
    for (int x = 0; x < field.width; ++x)
      pixels[(corner.y + field.height - 1 - y) * side + corner.x + x] = field.At(x, y);
  }
  ++revision;

  const Vec2 size{field.width, field.height};
  const Vec2 low{face->glyph->bitmap_left - reach, face->glyph->bitmap_top + reach - field.height};
  constexpr float em = Typefaces::emPixels;
  constexpr float sheet = side;
  // Both rectangles lose half a texel on every side, so they still match, and filtering at the rim
  // does not reach neighbouring glyphs.
  return {{(low + 0.5F) / em, (low + size - 0.5F) / em},
          {(Vec2(corner) + 0.5F) / sheet, (Vec2(corner) + size - 0.5F) / sheet}};
}

glm::ivec2 GlyphAtlas::Reserve(int width, int height) {
  if (shelfUsed + width > side) {
    shelfTop += std::exchange(shelfHeight, 0);
    shelfUsed = 0;
  }
  if (shelfTop + height > side) {
    glyphs.clear();
    shelfTop = shelfHeight = shelfUsed = 0;
  }
  shelfHeight = std::max(shelfHeight, height);
  // Rows have a fixed length, so growing leaves earlier glyphs in place.
  pixels.resize(static_cast<std::size_t>(side) * UsedRows());
  return {std::exchange(shelfUsed, shelfUsed + width), shelfTop};
}

}  // namespace sorvane
