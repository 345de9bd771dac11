/*
 * Holds colours in two forms, floats for arithmetic and bytes for pixels, and converts between
 * them. Arithmetic on `Color` covers alpha as well and does not clamp, so sums may leave the range
 * 0 to 1 until `Color32::From` brings them back.
 */
#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace sorvane {

/// A colour as the screen shows it (not linear light), each channel 0 to 1, alpha not premultiplied.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    // 0xFF8000 gives red 255 / 255 = 1, green 128 / 255 = 0.502 and blue 0.
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255, static_cast<float>((rgb >> 8) & 0xFF) / 255,
            static_cast<float>(rgb & 0xFF) / 255, alpha};
  }
  static constexpr Color FromVec4(const Vec4& v) { return {v.x, v.y, v.z, v.w}; }

  constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  bool operator==(const Color&) const = default;
};

// Forgives rounding, which `==` does not; a difference in alpha counts too.
inline bool SameColor(const Color& a, const Color& b) { return distance(a.ToVec4(), b.ToVec4()) < pointTolerance; }

/// One pixel of a picture.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  // A default pixel is transparent, while a default `Color` is opaque.
  std::uint8_t a = 0;

  static constexpr Color32 From(const Color& c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
  constexpr Color ToColor() const { return {Unit(r), Unit(g), Unit(b), Unit(a)}; }
  bool operator==(const Color32&) const = default;

 private:
  // Rounds to the nearest byte, since the cast drops the fraction: 0.5 gives (255 + 1) / 2 = 128,
  // and 1 gives 255.5, so 255. A byte that went through `Unit` comes back unchanged.
  static constexpr std::uint8_t Byte(float unit) { return static_cast<std::uint8_t>((Clamp01(unit) * 510 + 1) / 2); }
  static constexpr float Unit(std::uint8_t byte) { return static_cast<float>(byte) / 255; }
};

namespace Colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
// This is black with no alpha, so mixing towards it darkens too; `WithAlpha(0)` keeps the colour.
inline constexpr Color clear{0, 0, 0, 0};
inline constexpr Color red{1, 0, 0, 1};
inline constexpr Color green{0, 1, 0, 1};
inline constexpr Color yellow{1, 0.92F, 0.016F, 1};
}  // namespace Colors

}  // namespace sorvane
