#pragma once

#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "engine/base/Math.h"

namespace sorvane {

/// How a value travels to a key from the key before it.
enum class Ease {
  Linear,
  Step,     ///< Holds the earlier value, then jumps.
  In,       ///< Starts slowly.
  Out,      ///< Arrives slowly.
  InOut,    ///< Both.
  InBack,   ///< Winds up before it leaves.
  OutBack,  ///< Overshoots and springs back.
};

/// The fraction of the way covered after a fraction of the time.
float Eased(Ease ease, float fraction);

template <class T>
struct Key {
  float time = 0;
  T value{};
  Ease ease = Ease::Linear;
};

/// A value over time, through keys in rising time order. It holds its first and last value beyond them.
template <class T>
class CurveOf {
 public:
  CurveOf() = default;
  CurveOf(std::initializer_list<Key<T>> keys) : keys(keys) {}

  void Add(float time, const T& value, Ease ease = Ease::Linear) { keys.push_back({time, value, ease}); }
  const std::vector<Key<T>>& Keys() const { return keys; }
  bool Empty() const { return keys.empty(); }

  T Evaluate(float time) const {
    if (keys.empty()) return T{};
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key<T>::time);
    if (next == keys.begin()) return next->value;
    const Key<T>& previous = *(next - 1);
    if (next == keys.end()) return previous.value;

    const float way = Eased(next->ease, (time - previous.time) / (next->time - previous.time));
    if constexpr (std::is_same_v<T, Quat>) {
      return Lerp(previous.value, next->value, way);
    } else {
      return previous.value + (next->value - previous.value) * way;
    }
  }

 private:
  std::vector<Key<T>> keys;
};

using Curve = CurveOf<float>;

}  // namespace sorvane
