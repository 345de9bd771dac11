#pragma once

#include <limits>
#include <string_view>

#include "engine/base/Clock.h"
#include "engine/base/Color.h"
#include "engine/platform/Xml.h"

/// The kinds of attribute that the game's files share. A reader throws `XmlError` for a value that is out of range.
namespace sorvane::XmlFields {

/// No count, price or id of a sound file comes near this, and sums of a few of them still fit an `int`.
inline constexpr int largest = 100'000'000;

/// The most seconds that a timer can count.
inline constexpr int longestDuration = std::numeric_limits<int>::max() / 1000;

int IntIn(const XmlElement& xml, std::string_view attribute, int min, int max);
float FloatIn(const XmlElement& xml, std::string_view attribute, float min, float max);

/// From 0 up.
inline int Amount(const XmlElement& xml, std::string_view attribute) { return IntIn(xml, attribute, 0, largest); }
int Duration(const XmlElement& xml, std::string_view attribute);
/// A yaw of 0, 90, 180 or 270.
int QuarterTurns(const XmlElement& xml, std::string_view attribute);
Moment Date(const XmlElement& xml, std::string_view attribute);

/// An element's own text as a number.
int IntText(const XmlElement& xml);

/// "colR", "colG" and "colB", from 0 to 255.
Color ReadColor(const XmlElement& xml);
void WriteColor(XmlElement& xml, const Color& color);

/// Sets the attribute unless the text is empty.
void SetIfAny(XmlElement& xml, std::string_view attribute, std::string_view text);

}  // namespace sorvane::XmlFields
