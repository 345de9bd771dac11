/*
 * Runs posted jobs on a few worker threads and decides when a job counts as done. Workers start as
 * jobs need them, and draining lets them empty the queue and leave; a later job starts new ones.
 * One mutex guards all of the pool's state.
 */
#include "engine/platform/Background.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/scene/Time.h"

namespace sorvane::Background {
namespace {

/// Enough that a slow web request never holds up the pictures.
constexpr std::size_t maxWorkers = 4;

class Pool {
 public:
  ~Pool() { Drain(); }

  void Post(std::function<void()> job) {
    const std::scoped_lock lock(mutex);
    jobs.push_back(std::move(job));
    // Grows only when the waiting jobs outnumber the idle workers: two jobs and one idle worker
    // start another.
    if (jobs.size() > idle && workers.size() < maxWorkers) workers.emplace_back([this] { Work(); });
    wake.notify_one();
  }

  void Drain() {
    std::unique_lock lock(mutex);
    draining = true;
    // Taken out under the lock but joined without it, by clear, because the workers need the lock
    // to finish.
    std::vector<std::jthread> leaving = std::move(workers);
    lock.unlock();
    wake.notify_all();
    leaving.clear();
    lock.lock();
    draining = false;
  }

 private:
  void Work() {
    std::unique_lock lock(mutex);
    while (true) {
      ++idle;
      wake.wait(lock, [this] { return draining || !jobs.empty(); });
      --idle;
      // Woken with no job left means draining, so queued jobs are still run first.
      if (jobs.empty()) return;
      const std::function<void()> job = std::move(jobs.front());
      jobs.pop_front();
      lock.unlock();
      job();
      lock.lock();
    }
  }

  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::function<void()>> jobs;
  std::vector<std::jthread> workers;
  std::size_t idle = 0;
  bool draining = false;
};

Pool pool;
bool inLockstep = true;

}  // namespace

void Post(std::function<void()> job) { pool.Post(std::move(job)); }
void Drain() { pool.Drain(); }

void SetLockstep(bool lockstep) { inLockstep = lockstep; }
bool Lockstep() { return inLockstep; }

// In lockstep a job begun in frame 10 counts as done from frame 11, whatever `finished` says.
bool CountsAsDone(std::int64_t frame, bool finished) { return inLockstep ? CurrentFrame() > frame : finished; }
std::int64_t CurrentFrame() { return Time::FrameCount(); }

}  // namespace sorvane::Background
