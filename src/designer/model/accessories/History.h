#pragma once

#include <algorithm>
#include <vector>

namespace sorvane::Kestrova {

/// The last values of something being dragged, newest first. Every push doubles the newest value and forgets the
/// oldest, so the last entry lies half as far back as the list is long.
template <class T>
struct History {
  static constexpr std::size_t maxUndo = 30;

  std::vector<T> entries;

  void Push(const T& value) {
    if (entries.size() == maxUndo) entries.pop_back();
    if (!entries.empty()) std::copy_backward(entries.begin(), entries.end() - 1, entries.end());
    entries.insert(entries.begin(), value);
  }
};

}  // namespace sorvane::Kestrova
