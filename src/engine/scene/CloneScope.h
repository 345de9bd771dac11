#pragma once

#include <unordered_map>

#include "engine/scene/Ref.h"

namespace sorvane {

/// While it lives, copying a reserved object gives the copy its reserved handle, and copying a `Ref` to a reserved
/// object points it at the copy, whether or not that has been made yet.
class CloneScope {
 public:
  CloneScope();
  ~CloneScope();
  CloneScope(const CloneScope&) = delete;
  CloneScope& operator=(const CloneScope&) = delete;

  void Reserve(const Object& original);
  Handle Counterpart(Handle handle) const;

 private:
  struct Pair {
    Handle original;
    Handle copy;
  };

  std::unordered_map<std::uint32_t, Pair> bySlot;
};

}  // namespace sorvane
