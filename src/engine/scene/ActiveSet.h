#pragma once

#include <algorithm>
#include <vector>

namespace sorvane {

/// The running components of one kind, for the engine's systems to walk. A component joins when it is enabled and
/// leaves when it is disabled; the order is the order of joining.
template <class T>
class ActiveSet {
 public:
  static void Join(T* member) { members.push_back(member); }
  static void Leave(T* member) {
    const auto found = std::find(members.rbegin(), members.rend(), member);
    if (found != members.rend()) members.erase(std::next(found).base());
  }
  static const std::vector<T*>& All() { return members; }

 private:
  static inline std::vector<T*> members;
};

}  // namespace sorvane
