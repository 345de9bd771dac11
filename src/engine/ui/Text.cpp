/*
 * Lays the string out and draws it as glyph quads, from back to front: shadow, outline, face.
 * Measuring and drawing keep separate caches, so asking for a preferred size does not throw away
 * the layout on show.
 */
#include "engine/ui/Text.h"

#include "engine/text/TextLayout.h"
#include "engine/ui/UiMesh.h"

namespace sorvane {

Text::Text(std::string text, float size, const Color& tint) : text(std::move(text)) {
  style.size = size;
  color = tint;
  blocksPointer = false;
}

const TextLayout& Text::LayoutIn(Cached& cached, const Vec2& box) const {
  // `text` and `style` can be written directly, so the cache compares its own copies. The returned
  // layout lasts until the same cache is refilled.
  if (!cached.layout || cached.box != box || cached.text != text || cached.style != style) {
    cached = {text, style, box, std::make_shared<TextLayout>(TextLayout::Set(text, style, box))};
  }
  return *cached.layout;
}

Vec2 Text::PreferredSize(float maxWidth) const { return LayoutIn(measured, {maxWidth, unlimited}).extent; }

const TextLayout& Text::Layout() const { return LayoutIn(shown, Area().Size()); }

void Text::Build(UiMesh& mesh, const Rect& area) const {
  if (text.empty()) return;
  const TextLayout& layout = LayoutIn(shown, area.Size());
  const Vec2 topLeft{area.min.x, area.max.y};

  const auto addLayer = [&](const Vec2& offset, float rim, const std::optional<Color>& flatColor) {
    for (const TextLayout::Glyph& placed : layout.glyphs) {
      const GlyphAtlas::Glyph glyph = GlyphAtlas::Shared().Get(placed.id);
      const Vec2 pen = topLeft + placed.pen + offset;
      // The text colour comes in opaque because its alpha is multiplied in below, once for every
      // layer; at 0.5 the shadow and outline fade by half too.
      const Color own = flatColor.value_or(placed.color.value_or(color.WithAlpha(1)));
      mesh.AddGlyph({pen + glyph.area.min * layout.size, pen + glyph.area.max * layout.size}, glyph.uv,
                    own.WithAlpha(own.a * color.a), GlyphAtlas::EdgeAt(placed.thickening + rim));
    }
  };
  const float rim = outlineColor.a > 0 ? outlineWidth / style.size : 0;
  // Text of size 24 shrunk to 12 halves the offset. The shadow has the rim too, so it matches the
  // outlined shape.
  if (shadowColor.a > 0) addLayer(shadowOffset * (layout.size / style.size), rim, shadowColor);
  if (rim > 0) addLayer({}, rim, outlineColor);
  addLayer({}, 0, std::nullopt);
}

}  // namespace sorvane
