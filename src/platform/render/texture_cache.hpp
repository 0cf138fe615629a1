#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include "platform/render/sprite.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace tw {

/// The rasterised pictures of one SDL renderer. An SVG is rasterised at the pixel size it is drawn at, rounded up
/// to a small step so an animated size does not rasterise every frame; PNGs load once and are scaled by the
/// renderer. The least recently used entries are dropped past a budget.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// The texture for `sprite` drawn at about `width` x `height` pixels. A silhouette keeps the alpha and turns every
  /// colour white: it is what the flash and shine effects paint with. Never null (a missing file is a checker).
  SDL_Texture* Get(const Sprite& sprite, int width, int height, bool silhouette = false);

  /// The size step used for SVG rasters: exposed so tests can reason about the cache.
  static int Quantise(int pixels);
  /// The largest raster side: a sprite drawn bigger (a zoomed camera, a runaway scale) is stretched from a raster
  /// of this size instead of asking for gigabytes.
  static constexpr int kMaxRaster = 4096;
  std::size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    std::list<std::string>::iterator lru;
  };
  SDL_Surface* Rasterise(const Sprite& sprite, int width, int height);
  SDL_Texture* Placeholder(bool silhouette);

  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Entry> entries_;
  std::list<std::string> lru_;  // front = most recently used
  SDL_Texture* placeholder_[2] = {nullptr, nullptr};
  static constexpr std::size_t kBudget = 512;
};

}  // namespace tw
