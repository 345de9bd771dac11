/*
 * Runs coroutines as stacks of nested routines. Start takes a new one straight to its first wait;
 * after that, ResumeDue and ResumeAtEndOfFrame go through the shared list and resume those whose
 * wait is of their kind. The await_transform overloads record in the RunningRoutine what is
 * awaited, and RunToNextWait reads it to decide whether to go on. Stopping only sets a flag, and
 * ResumeAll drops the flagged entries once its pass is over.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Guard.h"
#include "engine/scene/Time.h"

namespace sorvane {

struct RunningRoutine {
  enum class Wait { None, Frame, EndOfFrame };

  Component* owner = nullptr;  ///< Valid until the routine is stopped.
  Scheduler::Life life = Scheduler::Life::WhileActive;
  std::vector<Routine> stack;  ///< The routine, and those that it awaits.
  Wait wait = Wait::None;
  std::int64_t wakeFrame = 0;
  std::function<bool()> condition;
  bool stopped = false;

  // The promise keeps this object's address, so the object must not move: the list holds it by
  // shared_ptr and shifts only pointers.
  void Push(Routine routine) {
    routine.GetFrame().promise().running = this;
    stack.push_back(std::move(routine));
  }

  void WaitFrames(std::int64_t frames) {
    wait = Wait::Frame;
    wakeFrame = Time::FrameCount() + frames;
  }
};

namespace {

using Wait = RunningRoutine::Wait;
using Pause = Routine::promise_type::Pause;

std::vector<std::shared_ptr<RunningRoutine>> started;

void RunToNextWait(RunningRoutine& routine) {
  routine.wait = Wait::None;
  // A condition left from an earlier Until would otherwise hold up a later wait of another kind.
  routine.condition = nullptr;
  // Awaiting an inner routine leaves the wait at None, so the loop goes on with the new top of the
  // stack, and with the outer routine once the inner is done.
  while (!routine.stopped && !routine.stack.empty() && routine.wait == Wait::None) {
    const Routine::Frame frame = routine.stack.back().GetFrame();
    frame.resume();
    if (!frame.done()) continue;
    // Copied first, since popping the routine takes its promise along. The failure is not handed
    // to the outer routines: Resume ends the whole stack.
    const std::exception_ptr failure = frame.promise().failure;
    routine.stack.pop_back();
    if (failure) std::rethrow_exception(failure);
  }
  if (routine.stack.empty()) routine.stopped = true;
}

// A condition that is still false changes nothing, and as the wake frame is already past, it is
// asked again on the next pass.
void Resume(RunningRoutine& routine) {
  try {
    if (!routine.condition || routine.condition()) RunToNextWait(routine);
  } catch (const std::exception& failure) {
    routine.stopped = true;
    ReportFailure(*routine.owner, failure);
  }
}

void ResumeAll(Wait wait) {
  const std::int64_t now = Time::FrameCount();
  const std::size_t count = started.size();  // Those started on the way have just run.
  for (std::size_t index = 0; index < count; ++index) {
    // The list may grow during Resume and move its pointers, but the routine itself stays put.
    RunningRoutine& routine = *started[index];
    if (!routine.stopped && routine.wait == wait && routine.wakeFrame <= now) Resume(routine);
  }
  std::erase_if(started, [](const auto& routine) { return routine->stopped; });
}

}  // namespace

Pause Routine::promise_type::await_transform(Seconds wait) const {
  constexpr double roundingSlack = 1e-3;
  constexpr double longestWait = 1e15;
  // 0.1F times 60 comes to slightly more than 6, which would round up to 7 frames; the slack keeps
  // it at 6.
  const double frames = std::ceil(double{wait.seconds} * Time::framesPerSecond - roundingSlack);
  running->WaitFrames(frames >= 1 ? static_cast<std::int64_t>(std::min(frames, longestWait)) : 1);
  return {};
}

Pause Routine::promise_type::await_transform(NextFrame /*wait*/) const {
  running->WaitFrames(1);
  return {};
}

Pause Routine::promise_type::await_transform(EndOfFrame /*wait*/) const {
  running->wait = Wait::EndOfFrame;
  return {};
}

Pause Routine::promise_type::await_transform(const Until& wait) const {
  if (wait.condition()) return {.over = true};
  running->WaitFrames(1);
  running->condition = wait.condition;
  return {};
}

Pause Routine::promise_type::await_transform(Routine&& inner) const {
  running->Push(std::move(inner));
  return {};
}

void RoutineHandle::Stop() const {
  if (const auto routine = running.lock()) routine->stopped = true;
}

bool RoutineHandle::Running() const {
  const auto routine = running.lock();
  return routine && !routine->stopped;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine, Life life) {
  const auto running = std::make_shared<RunningRoutine>();
  running->owner = &owner;
  running->life = life;
  running->Push(std::move(routine));
  // Listed before its first run, so that routines it starts itself come after it.
  started.push_back(running);

  std::erase_if(owner.routines, [](const RoutineHandle& handle) { return !handle.Running(); });
  owner.routines.emplace_back(running);
  Resume(*running);
  return RoutineHandle(running);
}

void Scheduler::Stop(Component& owner, Life life) {
  if (owner.routines.empty()) return;
  for (const auto& routine : started) {
    if (routine->owner == &owner && routine->life == life) routine->stopped = true;
  }
}

void Scheduler::ResumeDue() { ResumeAll(Wait::Frame); }
void Scheduler::ResumeAtEndOfFrame() { ResumeAll(Wait::EndOfFrame); }
void Scheduler::Reset() { started.clear(); }

}  // namespace sorvane
