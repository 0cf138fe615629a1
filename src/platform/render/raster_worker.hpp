#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace tw {

/// A raster wanted off the main thread: which picture (the cache's key and the file), at what size.
struct RasterJob {
  std::string key;      // the cache entry it fills
  std::string picture;  // the picture and effect it shows, whatever the size: a newer job for it replaces a queued one
  std::string file;
  int width = 0;
  int height = 0;
  bool silhouette = false;
  SDL_Surface* surface = nullptr;  // set when done; null when the file could not be rasterised or it was replaced
  std::string error;
  bool replaced = false;  // a newer job for the picture took its place before it started
};

/// Rasterises SVGs on a thread of its own, so a new size or a scene's warm-up does not stall a frame. Surfaces only:
/// textures belong to the renderer and are made on the main thread from what Take returns.
class RasterWorker {
 public:
  RasterWorker() = default;
  /// Finishes the raster in hand, drops the queued ones and frees every surface not taken.
  ~RasterWorker();
  RasterWorker(const RasterWorker&) = delete;
  RasterWorker& operator=(const RasterWorker&) = delete;

  /// Queues a job; one still queued for the same picture is replaced, as only the latest size is still wanted, and
  /// comes back from Take marked so.
  void Request(RasterJob job);
  /// The finished jobs, handed over with their surfaces; with `wait`, first waits until nothing is queued or running.
  std::vector<RasterJob> Take(bool wait);
  /// Jobs queued or running.
  std::size_t Pending() const;

 private:
  void Run();
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<RasterJob> queue_;
  std::vector<RasterJob> done_;
  std::size_t running_ = 0;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace tw
