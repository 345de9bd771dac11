#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace sorvane {

/// Resumes once that much game time has passed; zero or less resumes in the next frame.
struct Seconds {
  float seconds = 0;
};

struct NextFrame {};

/// Resumes after this frame is drawn; waiting again means the next frame's end.
struct EndOfFrame {};

/// Resumes in the first frame in which the condition holds; goes straight on when it holds already.
struct Until {
  explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}

  std::function<bool()> condition;
};

struct RunningRoutine;

/// A coroutine that a component runs over several frames (`Component::StartRoutine`). It may `co_await` the four waits
/// above, or another routine, which then runs as a part of it. Take parameters by value, and never make a capturing
/// lambda a routine: neither outlives the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct Pause {
      bool over = false;
      bool await_ready() const noexcept { return over; }
      void await_suspend(std::coroutine_handle<>) const noexcept {}
      void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine{Frame::from_promise(*this)}; }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    Pause await_transform(Seconds wait) const;
    Pause await_transform(NextFrame wait) const;
    Pause await_transform(EndOfFrame wait) const;
    Pause await_transform(const Until& wait) const;
    Pause await_transform(Routine&& inner) const;

    RunningRoutine* running = nullptr;
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame, other.frame);
    return *this;
  }
  ~Routine() {
    if (frame) frame.destroy();
  }

  Frame GetFrame() const { return frame; }

 private:
  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

/// Stops or watches a started routine or delayed call. An empty or outdated handle does nothing.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}

  /// From inside the routine itself, it ends at its next wait.
  void Stop() const;
  bool Running() const;

 private:
  std::weak_ptr<RunningRoutine> running;
};

}  // namespace sorvane
