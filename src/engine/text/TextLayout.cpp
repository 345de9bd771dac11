/*
 * Sets a text into a box: the constructor parses and measures each paragraph once in ems, and Run
 * breaks the lines, shrinks the size until they fit, and places the glyphs. Since widths are in
 * ems, a smaller size needs only new line breaks, not new shaping. Positions start from the box's
 * top left corner, with y falling from line to line.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/text/Markup.h"
#include "engine/text/Shaping.h"

namespace sorvane {
namespace {

// In ems. Every script stands on the same lines, with capitals centred on them.
constexpr float lineHeight = 1.25F;
constexpr float baselineDrop = 1.0F;
constexpr float leastBoxHeight = 1.0F;
constexpr float boldThickening = 0.022F;
constexpr float lightThickening = 0.012F;

constexpr float shrinkStep = 0.95F;
constexpr float fitSlack = 0.01F;

/// Chinese and Japanese break between any two characters.
bool IsIdeographic(char32_t c) { return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF); }

// The space is included, so spaces stay at the end of a line, where Wrap trims them.
bool NeverStartsLine(char32_t c) {
  return std::u32string_view(U" .,!?:;)。、，！？：；）」』ーっゃゅょッャュョ").find(c) != std::u32string_view::npos;
}

// Looks at the character before, so `at` must be at least 1.
bool MayBreakBefore(const std::u32string& text, std::size_t at) {
  if (NeverStartsLine(text[at])) return false;
  return text[at - 1] == U' ' || text[at - 1] == U'-' || text[at - 1] == U'/' || IsIdeographic(text[at - 1]) ||
         IsIdeographic(text[at]);
}

struct MeasuredParagraph {
  Paragraph text;
  bool rightToLeft = false;
  std::vector<ShapedGlyph> glyphs;
  std::vector<float> widthBefore;  ///< Of the characters before each, and of all.
};

// Points into the Setter's paragraphs, which must not move once lines are made. The end is
// exclusive.
struct Line {
  const MeasuredParagraph* paragraph = nullptr;
  std::size_t first = 0;
  std::size_t end = 0;

  float Width() const { return paragraph->widthBefore[end] - paragraph->widthBefore[first]; }
};

struct Lines {
  std::vector<Line> lines;
  bool splitsWord = false;

  float Widest() const {
    return std::accumulate(lines.begin(), lines.end(), 0.0F,
                           [](float most, const Line& line) { return std::max(most, line.Width()); });
  }
};

MeasuredParagraph Measure(Paragraph text, const std::string& font) {
  MeasuredParagraph measured{std::move(text)};
  const std::u32string& characters = measured.text.characters;
  measured.rightToLeft = RunsRightToLeft(characters);
  measured.glyphs = ShapeLine(characters, font, measured.rightToLeft);
  measured.widthBefore.resize(characters.size() + 1);
  // Each advance is booked to its character, whatever order the glyphs come in. Advances of 0.5
  // and 0.3 become 0, 0.5, 0.8 after the sum.
  for (const ShapedGlyph& glyph : measured.glyphs) measured.widthBefore.at(glyph.character + 1) += glyph.advance;
  std::partial_sum(measured.widthBefore.begin(), measured.widthBefore.end(), measured.widthBefore.begin());
  return measured;
}

// The width is in ems. With every character 0.5 wide and a width of 1.5, "ab cd" overflows at "c"
// and is cut there, giving "ab" without its space, then "cd".
void Wrap(const MeasuredParagraph& paragraph, float width, Lines& result) {
  const std::u32string& text = paragraph.text.characters;
  std::size_t first = 0;
  std::size_t lastBreak = 0;
  for (std::size_t at = 1; at < text.size(); ++at) {
    if (MayBreakBefore(text, at)) lastBreak = at;
    if (text[at] == U' ' || Line{&paragraph, first, at + 1}.Width() <= width) continue;

    // Without a break since the line began, the word is cut before the character that overflows.
    // As that one comes after the first, every line keeps at least one character.
    result.splitsWord = result.splitsWord || lastBreak <= first;
    const std::size_t next = lastBreak > first ? lastBreak : at;
    std::size_t end = next;
    while (end > first && text[end - 1] == U' ') --end;
    result.lines.push_back({&paragraph, first, end});
    first = next;
  }
  // Also gives an empty paragraph its line, so blank lines take up height.
  result.lines.push_back({&paragraph, first, text.size()});
}

class Setter {
 public:
  Setter(std::string_view text, const TextStyle& style, const Vec2& box)
      : style(style), box(box), font((style.font ? style.font : Font::Default())->Pattern()) {
    for (Paragraph& paragraph : ParseMarkup(text, style.richText))
      paragraphs.push_back(Measure(std::move(paragraph), font));
  }

  TextLayout Run() {
    TextLayout layout{.size = style.size};
    Lines lines = Break(layout.size);
    // A split word calls for shrinking even when the lines fit. The slack ends the loop when the
    // smallest size is 0, which repeated shrinking only creeps towards.
    while (layout.size > style.minSize && layout.size > fitSlack && (lines.splitsWord || !Fits(lines, layout.size))) {
      layout.size = std::max(layout.size * shrinkStep, style.minSize);
      lines = Break(layout.size);
    }
    layout.overflows = !Fits(lines, layout.size);
    layout.lineCount = static_cast<int>(lines.lines.size());
    layout.extent = Vec2{lines.Widest(), Leading(lines) + lineHeight} * layout.size;

    // An unlimited side takes the text's own extent, so there is no spare room to share out and no
    // infinity in the positions.
    const Vec2 room{std::isinf(box.x) ? layout.extent.x : box.x, std::isinf(box.y) ? layout.extent.y : box.y};
    // A text 2 high in a box 5 high with a share of 1 starts at -3 and ends at -5, the foot of the
    // box.
    float top = (layout.extent.y - room.y) * ShareOf(style.vertical);
    for (const Line& line : lines.lines) {
      Place(line, room.x, top - baselineDrop * layout.size, layout);
      top -= lineHeight * style.lineSpacing * layout.size;
    }
    return layout;
  }

 private:
  /// From the first baseline to the last.
  float Leading(const Lines& lines) const {
    // There is always at least one line, so the subtraction cannot wrap around.
    return static_cast<float>(lines.lines.size() - 1) * lineHeight * style.lineSpacing;
  }

  Lines Break(float size) const {
    Lines lines;
    for (const MeasuredParagraph& paragraph : paragraphs)
      Wrap(paragraph, style.wraps ? (box.x + fitSlack) / size : unlimited, lines);
    return lines;
  }

  // Break already lets lines run one slack over the width, hence two here. For the height, the
  // last line counts as 1 em instead of 1.25.
  bool Fits(const Lines& lines, float size) const {
    return lines.Widest() * size <= box.x + 2 * fitSlack &&
           (Leading(lines) + leastBoxHeight) * size <= box.y + fitSlack;
  }

  void Place(const Line& line, float width, float baseline, TextLayout& layout) const {
    const MeasuredParagraph& paragraph = *line.paragraph;
    const std::u32string_view characters =
        std::u32string_view(paragraph.text.characters).substr(line.first, line.end - line.first);
    // Part of a paragraph is shaped anew, because joined forms and the order of mixed scripts
    // depend on where the line begins and ends.
    const bool whole = characters.size() == paragraph.text.characters.size();

    // Alignment is mirrored for right-to-left text: a share of 0 puts it at the right edge.
    const float share = paragraph.rightToLeft ? 1 - ShareOf(style.horizontal) : ShareOf(style.horizontal);
    Vec2 pen{(width - line.Width() * layout.size) * share, baseline};
    for (const ShapedGlyph& glyph : whole ? paragraph.glyphs : ShapeLine(characters, font, paragraph.rightToLeft)) {
      const std::size_t character = line.first + glyph.character;
      const Emphasis& emphasis = paragraph.text.emphasis.at(character);
      // Stand-in fonts without a bold face are those of dense scripts, whose strokes would run together.
      const float thickening = glyph.light ? lightThickening : (emphasis.bold || style.bold ? boldThickening : 0);
      layout.glyphs.push_back({glyph.id, pen + glyph.offset * layout.size, glyph.advance * layout.size, thickening,
                               emphasis.color, character});
      // Glyph 0 is what a font shows for characters it lacks.
      layout.missingGlyphs += glyph.id.index == 0 ? 1 : 0;
      pen.x += glyph.advance * layout.size;
    }
  }

  const TextStyle& style;
  Vec2 box;
  std::string font;
  std::vector<MeasuredParagraph> paragraphs;
};

}  // namespace

TextLayout TextLayout::Set(std::string_view text, const TextStyle& style, const Vec2& box) {
  return Setter(text, style, box).Run();
}

}  // namespace sorvane
