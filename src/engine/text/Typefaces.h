#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <mutex>
#include <string>

/// The installed fonts, opened as they are needed and kept for good.
namespace sorvane::Typefaces {

/// Pixels to the em at which every face is shaped and rasterised.
inline constexpr int emPixels = 48;

/// The face of that pattern when it has the character, else another installed one that has. Null only when no font is
/// installed at all.
FT_Face For(const std::string& pattern, char32_t character);

/// Held while faces are looked up or used; a scene that is being built may measure text.
std::recursive_mutex& Mutex();

}  // namespace sorvane::Typefaces
