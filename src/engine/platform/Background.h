#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>

namespace sorvane {

namespace Background {

/// Runs a job on a worker thread. It must not touch the running scene.
void Post(std::function<void()> job);

/// In lockstep, as tests and journeys run, a job counts as done in the frame after it began, and is waited for.
void SetLockstep(bool lockstep);
bool Lockstep();

/// Waits for the jobs under way.
void Drain();

/// Whether a job that began in `frame` counts as done, given whether it really is.
bool CountsAsDone(std::int64_t frame, bool finished);
std::int64_t CurrentFrame();

}  // namespace Background

/// The result of work on another thread. Ask `Done` once a frame; copies share the work.
template <class T>
class Pending {
 public:
  Pending() = default;

  explicit Pending(std::function<T()> work) : frame(Background::CurrentFrame()) {
    auto task = std::make_shared<std::packaged_task<T()>>(std::move(work));
    result = task->get_future().share();
    Background::Post([task] { (*task)(); });
  }

  bool Started() const { return result.valid(); }
  bool Done() const {
    return Started() &&
           Background::CountsAsDone(frame, result.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
  }

  /// Waits when the work is not done yet.
  const T& Result() const { return result.get(); }

 private:
  std::shared_future<T> result;
  std::int64_t frame = 0;
};

}  // namespace sorvane
