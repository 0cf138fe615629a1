#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>

#include "platform/render/raster_worker.hpp"
#include "platform/render/sprite.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace tw {

/// What the texture cache did, for benchmarks, tests and the log.
struct TextureCacheStats {
  std::uint64_t hits = 0;       // the size asked for was cached
  std::uint64_t misses = 0;     // rasterised on the spot: nothing of the picture was cached yet
  std::uint64_t stand_ins = 0;  // drawn scaled from another size of the picture while the size asked for is made
  std::uint64_t evictions = 0;  // dropped as least recently used past the memory limit
  std::size_t bytes = 0;        // pixels held now
};

/// The rasterised pictures of one SDL renderer. An SVG is rasterised at the pixel size it is drawn at, rounded up
/// to a small step (a size bucket); PNGs load once and are scaled by the renderer. Only the first size of a picture
/// is rasterised inside the draw: a new size is drawn scaled from the nearest cached one while a worker thread
/// rasterises it, so a tween through many sizes costs the main thread no raster. The least recently used entries
/// are dropped past a memory limit.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// The texture for `sprite` drawn at about `width` x `height` pixels. A silhouette keeps the alpha and turns every
  /// colour white: it is what the flash and shine effects paint with. Never null (a missing file is a checker).
  SDL_Texture* Get(const Sprite& sprite, int width, int height, bool silhouette = false);
  /// Asks the worker for `sprite` at this drawn size, so a later Get finds it: a scene's art is warmed this way
  /// while its loading screen is up.
  void Warm(const Sprite& sprite, int width, int height);
  /// Called once at the start of every frame: turns the rasters the worker has finished into textures. A
  /// deterministic cache first waits for every raster asked for, so a headless run draws the same frames every time.
  void BeginFrame();
  void SetDeterministic(bool deterministic) { deterministic_ = deterministic; }
  bool Deterministic() const { return deterministic_; }
  void SetMemoryLimit(std::size_t bytes);
  /// Rasters queued or running on the worker.
  std::size_t PendingRasters() const { return worker_.Pending(); }

  /// The size step used for SVG rasters: exposed so tests can reason about the cache.
  static int Quantise(int pixels);
  /// The largest raster side: a sprite drawn bigger (a zoomed camera, a runaway scale) is stretched from a raster
  /// of this size instead of asking for gigabytes.
  static constexpr int kMaxRaster = 4096;
  /// What a phone can spare for sprite pixels.
  static constexpr std::size_t kDefaultMemoryLimit = std::size_t{128} << 20;
  std::size_t Size() const { return entries_.size(); }
  const TextureCacheStats& Stats() const { return stats_; }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    std::size_t bytes = 0;
    std::list<std::string>::iterator lru;
  };
  struct Request {
    std::string picture;  // path and effect: the prefix of every key of the picture's sizes
    std::string key;
    int width = 0;
    int height = 0;
    bool svg = false;
  };
  static RasterJob Job(const Request& request, const Sprite& sprite, const std::string& picture, bool silhouette);
  Request Describe(const Sprite& sprite, int width, int height, bool silhouette) const;
  /// The cached size of the picture nearest to the one asked for, or null.
  Entry* StandIn(const Request& request);
  SDL_Texture* Insert(const std::string& key, SDL_Surface* surface);
  void Touch(Entry& entry);
  void Trim();
  SDL_Texture* Placeholder(bool silhouette);

  SDL_Renderer* renderer_;
  std::map<std::string, Entry> entries_;  // ordered, so the sizes of one picture sit together
  std::list<std::string> lru_;            // front = most recently used
  std::set<std::string> requested_;       // keys asked of the worker and not yet back
  std::set<std::string> failed_;          // keys whose raster failed: logged once, never tried again
  RasterWorker worker_;
  TextureCacheStats stats_;
  std::size_t memory_limit_ = kDefaultMemoryLimit;
  bool deterministic_ = false;
  SDL_Texture* placeholder_[2] = {nullptr, nullptr};
};

}  // namespace tw
