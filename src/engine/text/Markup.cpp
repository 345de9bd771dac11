/*
 * Splits a text into paragraphs at line breaks and records the emphasis of each character as it
 * goes. OpenTags holds the state between characters, and it carries over from one paragraph to the
 * next. An empty text still gives one empty paragraph.
 */
#include "engine/text/Markup.h"

#include <charconv>

#include "engine/base/Strings.h"

namespace sorvane {
namespace {

/// RRGGBB or RRGGBBAA.
std::optional<Color> ParseHexColor(std::string_view digits) {
  std::uint32_t bits = 0;
  const char* end = digits.data() + digits.size();
  // Any character that is not a hex digit stops the parser short of the end.
  if (std::from_chars(digits.data(), end, bits, 16).ptr != end) return std::nullopt;
  if (digits.size() == 6) return Color::Hex(bits);
  if (digits.size() == 8) return Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255);
  return std::nullopt;
}

class OpenTags {
 public:
  /// False for what is no tag.
  bool Apply(std::string_view tag) {
    constexpr std::string_view colorTag = "color=#";
    if (tag == "b" || tag == "/b") {
      bold = tag == "b";
    } else if (tag == "/color") {
      // Colours nest, while bold is a plain switch that one closing tag turns off. A surplus
      // closing tag is still taken out.
      if (!colors.empty()) colors.pop_back();
    } else {
      const auto color = tag.starts_with(colorTag) ? ParseHexColor(tag.substr(colorTag.size())) : std::nullopt;
      if (!color) return false;
      colors.push_back(*color);
    }
    return true;
  }

  Emphasis Current() const { return {bold, colors.empty() ? std::nullopt : std::optional(colors.back())}; }

 private:
  bool bold = false;
  std::vector<Color> colors;
};

}  // namespace

std::vector<Paragraph> ParseMarkup(std::string_view text, bool readTags) {
  const std::u32string characters = DecodeUtf8(text);
  std::vector<Paragraph> paragraphs(1);
  OpenTags tags;
  for (std::size_t at = 0; at < characters.size(); ++at) {
    const char32_t character = characters[at];
    const std::size_t close = readTags && character == U'<' ? characters.find(U'>', at) : std::u32string::npos;
    // When this is no tag, only the "<" is kept as text and the scan goes on right after it, so
    // "<<b>" gives "<" and then bold.
    if (close != std::u32string::npos && tags.Apply(EncodeUtf8(characters.substr(at + 1, close - at - 1)))) {
      at = close;
    } else if (character == U'\n') {
      paragraphs.emplace_back();
    } else if (character >= U' ' || character == U'\t') {
      paragraphs.back().characters += character == U'\t' ? U' ' : character;
      paragraphs.back().emphasis.push_back(tags.Current());
    }
  }
  return paragraphs;
}

}  // namespace sorvane
