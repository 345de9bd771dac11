#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"

namespace sorvane {

/// A list of listeners, called in the order they were added.
template <class... Args>
class Event {
 public:
  /// Calls `method` on `target` for as long as the target lives, with the `bound` arguments followed by the event's
  /// own (which the method may leave out). In a clone, a target inside the cloned subtree becomes its copy.
  template <class T, class Method, class... Bound>
  void Add(Ref<T> target, Method method, Bound... bound) {
    listeners.emplace_back([target, method, bound...]([[maybe_unused]] Args... args) {
      if (!target) return;
      if constexpr (std::is_invocable_v<Method, T&, const Bound&..., Args...>) {
        std::invoke(method, *target, bound..., args...);
      } else {
        std::invoke(method, *target, bound...);
      }
    });
  }

  template <class T, class Method, class... Bound>
  void Add(T* target, Method method, Bound... bound) {
    Add(Ref<T>(target), method, std::move(bound)...);
  }

  /// A lambda should capture `Ref`s, never `this`: only those are checked and follow a clone.
  void Add(std::function<void(Args...)> listener) { listeners.push_back(std::move(listener)); }

  void Clear() { listeners.clear(); }
  bool Empty() const { return listeners.empty(); }

  void operator()(Args... args) const {
    const auto present = listeners;  // A listener may change the list.
    for (const auto& listener : present) listener(args...);
  }

 private:
  std::vector<std::function<void(Args...)>> listeners;
};

}  // namespace sorvane
