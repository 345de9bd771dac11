#pragma once

namespace sorvane {

/// One `T` that is never destroyed, for what objects with static lifetime may still need while the program exits.
template <class T>
T& Immortal() {
  union Holder {
    Holder() : value() {}
    ~Holder() {}  // NOLINT(modernize-use-equals-default): a defaulted one would be deleted.
    T value;
  };
  static Holder holder;
  return holder.value;
}

}  // namespace sorvane
