/*
 * Collects tasks under a lock and runs them in posting order on the thread that calls Drain; a
 * task that throws is logged and the next one still runs.
 */
#include "platform/core/main_thread_queue.hpp"

#include <exception>
#include <string>

#include "platform/core/log.hpp"

namespace tw {

void MainThreadQueue::Post(std::function<void()> fn) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(fn));
}

void MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    // Swapping lets the tasks run without the lock, so a task may itself call Post.
    batch.swap(pending_);
  }
  for (auto& fn : batch) {
    try {
      fn();
    } catch (const std::exception& e) {
      Log::Error(std::string("main-thread task failed: ") + e.what());
    } catch (...) {
      Log::Error("main-thread task failed");
    }
  }
}

bool MainThreadQueue::Empty() const {
  std::lock_guard lock(mutex_);
  return pending_.empty();
}

}  // namespace tw
