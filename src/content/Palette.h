/*
 * Names the shared colours once as compile-time constants, written as hexadecimal red, green and
 * blue, so that a change here reaches all the code that uses the name.
 */
#pragma once

#include "engine/base/Color.h"

/// The colours that everything is made of.
namespace sorvane::Palette {

inline constexpr Color cream = Color::Hex(0xFFF6EC);
inline constexpr Color blush = Color::Hex(0xF6C6CF);
inline constexpr Color rose = Color::Hex(0xE8638C);
inline constexpr Color plum = Color::Hex(0x5B2A55);
inline constexpr Color mint = Color::Hex(0x8FD6C2);
inline constexpr Color gold = Color::Hex(0xF2B84B);
inline constexpr Color sky = Color::Hex(0xBFE3F5);
inline constexpr Color ink = Color::Hex(0x33243A);

}  // namespace sorvane::Palette
