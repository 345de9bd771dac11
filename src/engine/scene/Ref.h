#pragma once

#include <array>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>

namespace sorvane {

class Object;

/// Names an object without owning it: a slot of the object table, and which of the slot's tenants is meant.
struct Handle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  auto operator<=>(const Handle&) const = default;
};

/// Thrown when an empty `Ref` is followed.
class EmptyReference : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// Where handles are looked up. Pages never move, so a scene can be built on another thread while the game runs.
namespace ObjectTable {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 0;
};

inline constexpr std::uint32_t pageSize = 4096;
inline constinit std::array<Slot*, 4096> pages{};

/// True while this thread copies a subtree.
inline constinit thread_local bool cloning = false;

inline Object* Find(Handle handle) {
  if (handle.generation == 0) return nullptr;
  const Slot& slot = pages[handle.slot / pageSize][handle.slot % pageSize];
  return slot.generation == handle.generation ? slot.object : nullptr;
}

/// The handle of an object's copy when the object is being cloned, else the same handle.
Handle Counterpart(Handle handle);

[[noreturn]] void ThrowEmpty();

}  // namespace ObjectTable

/// What nodes and components share: an identity that `Ref` can check.
class Object {
 public:
  virtual ~Object();
  Object& operator=(const Object&) = delete;

  Handle GetHandle() const { return handle; }

 protected:
  Object();
  Object(const Object& original);

  /// Makes every reference to this object read as empty.
  void Retire();

 private:
  Handle handle;
};

/// A checked weak reference to a node or component: it reads as empty once its target is destroyed, and following an
/// empty one throws. Copied as part of a clone, a reference into the cloned subtree points into the copy.
/// `T` may be only declared where the reference is stored.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : handle(target ? target->GetHandle() : Handle{}) {}
  Ref(T& target) : handle(target.GetHandle()) {}
  Ref(const Ref& other) : handle(ObjectTable::cloning ? ObjectTable::Counterpart(other.handle) : other.handle) {}
  Ref(Ref&&) noexcept = default;
  template <class U>
  requires(!std::same_as<T, U> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : handle(other.GetHandle()) {}
  Ref& operator=(const Ref&) = default;
  Ref& operator=(Ref&&) noexcept = default;
  ~Ref() = default;

  /// The target, or null.
  T* Get() const { return static_cast<T*>(ObjectTable::Find(handle)); }

  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) ObjectTable::ThrowEmpty();
    return *target;
  }

  explicit operator bool() const { return ObjectTable::Find(handle) != nullptr; }

  /// Empty references are all equal.
  bool operator==(const Ref& other) const { return ObjectTable::Find(handle) == ObjectTable::Find(other.handle); }

  /// An arbitrary but lasting order, for use as a key.
  bool operator<(const Ref& other) const { return handle < other.handle; }

  Handle GetHandle() const { return handle; }

 private:
  Handle handle;
};

}  // namespace sorvane
