/*
 * Stirs a 64-bit counter into scattered bits and narrows them to ints and floats, so the seed and
 * the order of draws decide each result.
 */
#include "engine/base/Random.h"

namespace sorvane {

// A counter with a large odd stride, scrambled by multiplying and folding.
std::uint64_t Dice::Next() {
  state += 0x9E3779B97F4A7C15U;
  std::uint64_t bits = state;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9U;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBU;
  return bits ^ (bits >> 31);
}

int Dice::Int(int min, int max) {
  if (max <= min) return min;
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min + 1);
  // Counted in 64 bits, since the full range of `int` holds 2^32 numbers.
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Dice::Float(float min, float max) {
  constexpr int bits = 24;
  return min + (max - min) * static_cast<float>(Next() >> (64 - bits)) / (1 << bits);
}

Dice& Random() {
  static Dice dice(0);
  return dice;
}

}  // namespace sorvane
