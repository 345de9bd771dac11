/*
 * Reads typed attributes and checks each against its limits, so that callers get a usable value or
 * an XmlError naming the attribute. The number readers go through InRange, whose limits are both
 * inclusive.
 */
#include "core/XmlFields.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "world/Grid.h"

namespace sorvane::XmlFields {
namespace {

constexpr int fullChannel = 255;

template <class Number>
Number InRange(const XmlElement& xml, std::string_view attribute, Number value, Number min, Number max) {
  if (value < min || value > max) xml.Fail(fmt::format("\"{}\" is not between {} and {}", attribute, min, max));
  return value;
}

float Channel(const XmlElement& xml, std::string_view attribute) {
  return static_cast<float>(IntIn(xml, attribute, 0, fullChannel)) / fullChannel;
}

}  // namespace

int IntIn(const XmlElement& xml, std::string_view attribute, int min, int max) {
  return InRange(xml, attribute, xml.Int(attribute), min, max);
}

float FloatIn(const XmlElement& xml, std::string_view attribute, float min, float max) {
  return InRange(xml, attribute, xml.Float(attribute), min, max);
}

int Duration(const XmlElement& xml, std::string_view attribute) { return IntIn(xml, attribute, 0, longestDuration); }

int QuarterTurns(const XmlElement& xml, std::string_view attribute) {
  // A full turn is accepted and folds to 0, so the result stays below fullTurn. The folding comes
  // before the check for a right angle.
  const int yaw = IntIn(xml, attribute, 0, Grid::fullTurn) % Grid::fullTurn;
  if (!Grid::FacingOf(yaw)) xml.Fail(fmt::format("\"{}\" is not a right angle", attribute));
  return yaw;
}

Moment Date(const XmlElement& xml, std::string_view attribute) {
  const std::optional<Moment> date = Clock::Parse(xml.String(attribute));
  if (!date) xml.Fail(fmt::format("\"{}\" is not a date", attribute));
  return *date;
}

int IntText(const XmlElement& xml) {
  const std::optional<int> number = ParseInt(xml.text);
  if (!number) xml.Fail("its text is not a number");
  return *number;
}

Color ReadColor(const XmlElement& xml) { return {Channel(xml, "colR"), Channel(xml, "colG"), Channel(xml, "colB"), 1}; }

// Alpha is not written, and ReadColor always gives 1. Rounding matters: 77 is read as 77 / 255,
// and multiplying back may land just below 77, which truncation would turn into 76.
void WriteColor(XmlElement& xml, const Color& color) {
  xml.Set("colR", RoundToInt(color.r * fullChannel));
  xml.Set("colG", RoundToInt(color.g * fullChannel));
  xml.Set("colB", RoundToInt(color.b * fullChannel));
}

// Leaves the attribute out altogether, so the written file has no empty optional attributes.
void SetIfAny(XmlElement& xml, std::string_view attribute, std::string_view text) {
  if (!text.empty()) xml.Set(attribute, text);
}

}  // namespace sorvane::XmlFields
