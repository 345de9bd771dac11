#include "engine/render/gl/Undrawn.h"

#include <memory>
#include <mutex>
#include <unordered_set>
#include <vector>

#include "engine/base/Immortal.h"

namespace sorvane::gl {
namespace {

constexpr double undrawnSeconds = 1;

/// A copy may be dropped on any thread that drops the last hold on its mesh or picture.
struct Releasable {
  std::mutex mutex;
  std::unordered_set<const UndrawnRelease*> copies;
};

Releasable& Copies() { return Immortal<Releasable>(); }

double frameClock = 0;

}  // namespace

UndrawnRelease::UndrawnRelease(const GpuSlot& owner) : owner(owner), lastDrawn(frameClock) {
  Releasable& releasable = Copies();
  const std::scoped_lock lock(releasable.mutex);
  releasable.copies.insert(this);
}

UndrawnRelease::~UndrawnRelease() {
  Releasable& releasable = Copies();
  const std::scoped_lock lock(releasable.mutex);
  releasable.copies.erase(this);
}

void UndrawnRelease::Drawn() const { lastDrawn = frameClock; }

void UndrawnRelease::StartFrame(double now) { frameClock = now; }

void UndrawnRelease::ReleaseUndrawn() {
  // Destroyed once the lock is given back, since each copy then takes it to leave the set.
  std::vector<std::unique_ptr<GpuResource>> released;
  Releasable& releasable = Copies();
  const std::scoped_lock lock(releasable.mutex);
  std::erase_if(releasable.copies, [&](const UndrawnRelease* copy) {
    if (frameClock - copy->lastDrawn <= undrawnSeconds) return false;
    released.push_back(std::move(copy->owner.resource));
    return true;
  });
}

}  // namespace sorvane::gl
