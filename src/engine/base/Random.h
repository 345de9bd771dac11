#pragma once

#include <cstdint>
#include <iterator>

namespace sorvane {

/// A small generator that gives the same numbers everywhere. Content that scatters things keeps one of its own.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : state(seed) {}

  /// From `min` to `max`, both included; `min` when `max` is below it.
  int Int(int min, int max);
  float Float(float min, float max);
  bool Coin() { return Int(0, 1) == 1; }

  /// One entry of a list that is not empty.
  template <class List>
  const auto& Pick(const List& list) {
    return *std::next(std::begin(list), Int(0, static_cast<int>(std::size(list)) - 1));
  }

 private:
  std::uint64_t Next();

  std::uint64_t state;
};

/// The game's one source of chance, seeded by the engine. Main thread only.
Dice& Random();

}  // namespace sorvane
