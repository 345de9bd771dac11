#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Texts are UTF-8 everywhere. Nothing here depends on the locale.
namespace sorvane {

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

/// The pieces between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trimmed(std::string_view text);
std::string Replaced(std::string_view text, std::string_view what, std::string_view with);
std::string AsciiLowerCase(std::string_view text);

/// The whole text as a number, blanks around it aside; nothing when it is none, too large or not finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

/// Seven significant digits when those read back to the same value, else nine.
std::string FormatFloat(float value);

/// A broken sequence becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace sorvane
