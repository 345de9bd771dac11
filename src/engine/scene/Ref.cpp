/*
 * Gives each object a slot and a generation, which together let a Ref notice that its target is
 * gone. Slots are reused under a new generation, and a CloneScope hands out the copies' handles in
 * advance.
 */
#include "engine/scene/Ref.h"

#include <deque>
#include <mutex>
#include <vector>

#include "engine/base/Immortal.h"
#include "engine/scene/CloneScope.h"

namespace sorvane {
namespace {

using ObjectTable::pages;
using ObjectTable::pageSize;
using ObjectTable::Slot;

struct Slots {
  std::mutex mutex;
  // A deque, because adding a page at its end leaves the addresses held in `pages` valid.
  std::deque<std::array<Slot, pageSize>> storage;
  std::vector<std::uint32_t> free;
  std::uint32_t used = 0;
};

thread_local const CloneScope* cloneScope = nullptr;

Slot& SlotOf(std::uint32_t index) { return pages[index / pageSize][index % pageSize]; }

Handle Allocate() {
  auto& slots = Immortal<Slots>();
  const std::scoped_lock lock(slots.mutex);
  if (!slots.free.empty()) {
    const std::uint32_t index = slots.free.back();
    slots.free.pop_back();
    return {index, SlotOf(index).generation};
  }
  // Opens a page at every 4096th new slot; `at` throws once all 4096 pages are taken. Generations
  // start at 1, as 0 means an empty handle.
  if (slots.used % pageSize == 0) pages.at(slots.used / pageSize) = slots.storage.emplace_back().data();
  SlotOf(slots.used).generation = 1;
  return {slots.used++, 1};
}

}  // namespace

Handle ObjectTable::Counterpart(Handle handle) { return cloneScope ? cloneScope->Counterpart(handle) : handle; }

void ObjectTable::ThrowEmpty() { throw EmptyReference("followed an empty reference"); }

Object::Object() : handle(Allocate()) { SlotOf(handle.slot).object = this; }

Object::Object(const Object& original) : handle(ObjectTable::Counterpart(original.handle)) {
  // An unchanged handle means no copy was reserved, so this object needs its own.
  if (handle == original.handle) handle = Allocate();
  SlotOf(handle.slot).object = this;
}

Object::~Object() { Retire(); }

void Object::Retire() {
  // Lets the destructor run harmlessly after an earlier Retire.
  if (handle.generation == 0) return;
  auto& slots = Immortal<Slots>();
  const std::scoped_lock lock(slots.mutex);
  SlotOf(handle.slot) = {nullptr, handle.generation + 1};
  slots.free.push_back(handle.slot);
  handle = {};
}

CloneScope::CloneScope() {
  cloneScope = this;
  ObjectTable::cloning = true;
}

CloneScope::~CloneScope() {
  cloneScope = nullptr;
  ObjectTable::cloning = false;
}

void CloneScope::Reserve(const Object& original) {
  bySlot[original.GetHandle().slot] = {original.GetHandle(), Allocate()};
}

Handle CloneScope::Counterpart(Handle handle) const {
  // Comparing the generation too leaves a handle to an earlier tenant of the slot unchanged.
  const auto found = bySlot.find(handle.slot);
  return found != bySlot.end() && found->second.original == handle ? found->second.copy : handle;
}

}  // namespace sorvane
