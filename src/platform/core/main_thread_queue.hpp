#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace tw {

/// Work that other threads (SDK callbacks, network fetches) hand to the main loop. The world runs it first thing
/// in each frame, so game code never needs a lock.
class MainThreadQueue {
 public:
  void Post(std::function<void()> fn);
  /// Runs everything posted before the call; work posted while draining waits for the next frame.
  void Drain();
  bool Empty() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace tw
