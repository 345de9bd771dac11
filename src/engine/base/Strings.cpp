/*
 * Takes texts apart, reads and writes numbers, and converts between UTF-8 and code points. Number
 * parsing runs through `ParseNumber`, which trims first and accepts a text only as a whole.
 * Decoding peels characters off a shrinking view, so each step sees just what is left.
 */
#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <bit>
#include <charconv>
#include <cmath>

namespace sorvane {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trimmed(text);
  // `from_chars` takes no plus sign, so one is dropped here; "+-5" keeps its plus and fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

/// Takes one character off the front.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading ones of the first byte give the length: 0xE2 is 11100010, so three bytes, and the
  // mask 0x7F >> 3 keeps its low four bits, 0010.
  const int bytes = std::countl_one(lead);
  if (bytes == 0) return lead;
  if (bytes == 1 || bytes > 4) return replacementCharacter;

  char32_t character = lead & (0x7FU >> bytes);
  for (int more = 1; more < bytes; ++more) {
    // The byte that breaks a sequence stays in the text and starts the next character.
    if (text.empty() || (static_cast<unsigned char>(text.front()) & 0xC0U) != 0x80) return replacementCharacter;
    character = (character << 6) | (static_cast<unsigned char>(text.front()) & 0x3FU);
    text.remove_prefix(1);
  }
  return character <= 0x10FFFF ? character : replacementCharacter;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starts with one piece, so an empty text gives one empty piece.
  std::vector<std::string> pieces(1);
  for (const char character : text) {
    if (character == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += character;
    }
  }
  return pieces;
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return text.substr(text.size());
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string Replaced(std::string_view text, std::string_view what, std::string_view with) {
  std::string result;
  // An empty `what` would be found at 0 for ever, hence the check. Replacements are not searched
  // again: "aaa" with "aa" turned into "b" gives "ba".
  for (std::size_t at = text.find(what); !what.empty() && at != std::string_view::npos; at = text.find(what)) {
    result.append(text.substr(0, at)).append(with);
    text.remove_prefix(at + what.size());
  }
  return result.append(text);
}

std::string AsciiLowerCase(std::string_view text) {
  std::string lower(text);
  for (char& character : lower) {
    if (character >= 'A' && character <= 'Z') character += 'a' - 'A';
  }
  return lower;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  const std::optional<float> value = ParseNumber<float>(text);
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = AsciiLowerCase(Trimmed(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

std::string FormatFloat(float value) {
  // Catches negative zero too, which would otherwise print with its sign.
  if (value == 0) return "0";
  const std::string brief = fmt::format("{:.7G}", value);
  return ParseFloat(brief) == value ? brief : fmt::format("{:.9G}", value);
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t character : text) {
    // Counts the bytes after the first. For U+20AC it is 2: the marker's low byte is 0xE0, 0x20AC
    // >> 12 adds 2, and 0xE2 0x82 0xAC comes out.
    const int more = int{character >= 0x80} + int{character >= 0x800} + int{character >= 0x10000};
    const unsigned marker = more == 0 ? 0 : 0xFF80U >> more;
    bytes += static_cast<char>(marker | (character >> (6 * more)));
    for (int shift = 6 * (more - 1); shift >= 0; shift -= 6)
      bytes += static_cast<char>(0x80U | ((character >> shift) & 0x3FU));
  }
  return bytes;
}

}  // namespace sorvane
