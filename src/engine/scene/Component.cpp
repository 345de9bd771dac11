/*
 * Ties a component's routines to its life and hands enabling and destruction on to `Lifecycle`.
 * Routines from `StartRoutine` and delayed calls go to the scheduler under different lives, which
 * is why `StopRoutines` names only the first kind.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

namespace sorvane {
namespace {

Routine Once(float seconds, std::function<void()> call) {
  co_await Seconds{seconds};
  call();
}

Routine Repeatedly(float firstAfter, float interval, std::function<void()> call) {
  // Only the first wait differs: with `firstAfter` 2 and `interval` 5 the waits are 2, 5, 5 and so
  // on.
  for (float wait = firstAfter;; wait = interval) {
    co_await Seconds{wait};
    call();
  }
}

}  // namespace

// Flags such as `created`, `started` and `running`, and the routines, keep their defaults here, so
// that a copy of a running component still gets its own `OnCreate` and `OnStart`.
Component::Component(const Component& original)
    : Object(original), node(original.node), type(original.type), enabled(original.enabled) {}

Component::~Component() {
  for (const RoutineHandle& routine : routines) routine.Stop();
}

void Component::SetEnabled(bool enable) {
  enabled = enable;
  Lifecycle::UpdateRunning(*this);
}

void Component::Destroy() { Lifecycle::DestroyLater(*this); }
void Component::DestroyNow() { Lifecycle::DestroyNow(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (dying || !node || !node->Active()) return {};
  return Scheduler::Start(*this, std::move(routine), Scheduler::Life::WhileActive);
}

void Component::StopRoutines() { Scheduler::Stop(*this, Scheduler::Life::WhileActive); }

RoutineHandle Component::CallAfter(float seconds, std::function<void()> call) {
  if (dying) return {};
  return Scheduler::Start(*this, Once(seconds, std::move(call)), Scheduler::Life::UntilDestroyed);
}

RoutineHandle Component::CallEvery(float firstAfter, float interval, std::function<void()> call) {
  if (dying) return {};
  return Scheduler::Start(*this, Repeatedly(firstAfter, interval, std::move(call)), Scheduler::Life::UntilDestroyed);
}

}  // namespace sorvane
