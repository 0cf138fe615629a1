/*
 * Passes jobs from Request through queue_ to one worker thread, and back through done_ to Take.
 * One mutex guards both lists, the running count and the stop flag. wake_ signals work or a stop
 * to the worker; idle_ releases a waiting Take.
 */
#include "platform/render/raster_worker.hpp"

#include <SDL.h>

#include <algorithm>

#include "platform/render/sprite_raster.hpp"

namespace tw {

RasterWorker::~RasterWorker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  // Join before walking done_: a raster in hand is still added to it.
  if (thread_.joinable()) thread_.join();
  for (RasterJob& job : done_)
    if (job.surface) SDL_FreeSurface(job.surface);
}

void RasterWorker::Request(RasterJob job) {
  {
    std::lock_guard lock(mutex_);
    auto same =
        std::find_if(queue_.begin(), queue_.end(), [&](const RasterJob& j) { return j.picture == job.picture; });
    if (same != queue_.end()) {
      // The old job returns without a surface, while the new one inherits its place in the queue.
      same->replaced = true;
      done_.push_back(std::move(*same));
      *same = std::move(job);
    } else {
      queue_.push_back(std::move(job));
    }
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

std::vector<RasterJob> RasterWorker::Take(bool wait) {
  std::unique_lock lock(mutex_);
  if (wait) idle_.wait(lock, [this] { return queue_.empty() && running_ == 0; });
  std::vector<RasterJob> done;
  done.swap(done_);
  return done;
}

std::size_t RasterWorker::Pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size() + running_;
}

void RasterWorker::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (stop_) return;
    RasterJob job = std::move(queue_.front());
    queue_.pop_front();
    // Counted before unlocking, or a waiting Take would see an empty queue and return too early.
    ++running_;
    lock.unlock();
    job.surface = RasteriseFile(job.file, true, job.width, job.height, job.silhouette);
    // SDL keeps errors per thread, so this one must be read here.
    if (!job.surface) job.error = SDL_GetError();
    lock.lock();
    --running_;
    done_.push_back(std::move(job));
    if (queue_.empty() && running_ == 0) idle_.notify_all();
  }
}

}  // namespace tw
