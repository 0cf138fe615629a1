/*
 * Turns sprites into SDL textures on demand and keeps them in a map keyed by path, effect and
 * raster size, with a list that orders them by last use. Get looks for the exact key, then for
 * another size of the same SVG, and only then rasterises in place. Sizes still lacking go to the
 * worker, and BeginFrame has to run for its finished surfaces to become textures. Insert is the
 * one way into the map and ends in Trim, so a call that inserts may destroy textures handed out
 * earlier.
 */
#include "platform/render/texture_cache.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

#include "platform/core/log.hpp"
#include "platform/render/sprite_raster.hpp"
#include "platform/render/svg_size.hpp"

namespace tw {

TextureCache::~TextureCache() {
  // The worker drops what is still queued and frees what it has finished when it goes.
  for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
  for (SDL_Texture* t : placeholder_)
    if (t) SDL_DestroyTexture(t);
}

// The step grows with the size, about a sixteenth of it and at least 4: 10 becomes 12, and 100
// (step 6) becomes 102. The last min matters near the top, where 4090 (step 255) would round up to
// 4335.
int TextureCache::Quantise(int pixels) {
  pixels = std::clamp(pixels, 1, kMaxRaster);
  int step = std::max(4, pixels / 16);
  return std::min(kMaxRaster, (pixels + step - 1) / step * step);
}

TextureCache::Request TextureCache::Describe(const Sprite& sprite, int width, int height, bool silhouette) const {
  Request r;
  r.svg = IsSvgPath(sprite.path);
  if (int longest = std::max(width, height); longest > kMaxRaster) {
    double shrink = static_cast<double>(kMaxRaster) / longest;  // keeps the aspect ratio
    width = static_cast<int>(width * shrink);
    height = static_cast<int>(height * shrink);
  }
  // A PNG gets 0 x 0, so all its drawn sizes share one key. An SVG side that shrank to 0 above
  // still comes out as 4, because Quantise clamps it to 1 first.
  r.width = r.svg ? Quantise(width) : 0;
  r.height = r.svg ? Quantise(height) : 0;
  r.picture = sprite.path + (silhouette ? "|s|" : "|c|");
  r.key = r.picture + std::to_string(r.width) + 'x' + std::to_string(r.height);
  return r;
}

SDL_Texture* TextureCache::Placeholder(bool silhouette) {
  // Made once per effect and kept outside the map, so Trim cannot drop it and its bytes are not
  // counted.
  SDL_Texture*& t = placeholder_[silhouette ? 1 : 0];
  if (t) return t;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      SDL_Rect cell{x, y, 1, 1};
      bool dark = ((x / 4) + (y / 4)) % 2 == 0;
      SDL_FillRect(s, &cell, dark ? SDL_MapRGBA(s->format, 0, 0, 0, 255) : SDL_MapRGBA(s->format, 255, 0, 255, 255));
    }
  if (silhouette) MakeSilhouette(s);
  t = SDL_CreateTextureFromSurface(renderer_, s);
  SDL_FreeSurface(s);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

RasterJob TextureCache::Job(const Request& request, const Sprite& sprite, const std::string& picture, bool silhouette) {
  RasterJob job;
  job.key = request.key;
  job.picture = picture;
  job.file = (Sprite::ArtRoot() / sprite.path).string();
  job.width = request.width;
  job.height = request.height;
  job.silhouette = silhouette;
  return job;
}

// Splicing moves the list node itself, so the iterator stored in the entry stays valid.
void TextureCache::Touch(Entry& entry) { lru_.splice(lru_.begin(), lru_, entry.lru); }

TextureCache::Entry* TextureCache::StandIn(const Request& request) {
  Entry* best = nullptr;
  long best_distance = 0;
  // The effect mark ends the prefix, so a longer path that merely begins with this one does not
  // match. For 200 x 100 wanted, a cached 256 x 128 (distance 84) beats 102 x 52 (distance 146); a
  // tie keeps the earlier key.
  for (auto it = entries_.lower_bound(request.picture);
       it != entries_.end() && it->first.compare(0, request.picture.size(), request.picture) == 0; ++it) {
    int w = 0, h = 0;
    SDL_QueryTexture(it->second.texture, nullptr, nullptr, &w, &h);
    long distance = std::labs(static_cast<long>(w) - request.width) + std::labs(static_cast<long>(h) - request.height);
    if (!best || distance < best_distance) {
      best = &it->second;
      best_distance = distance;
    }
  }
  return best;
}

// Takes ownership of the surface and frees it even when no texture can be made, so its size is
// read first.
SDL_Texture* TextureCache::Insert(const std::string& key, SDL_Surface* surface) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  std::size_t bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // The key can already be here when Get rasterised a picture in place while the same size was
  // still on the worker.
  if (auto old = entries_.find(key); old != entries_.end()) {
    stats_.bytes -= old->second.bytes;
    SDL_DestroyTexture(old->second.texture);
    lru_.erase(old->second.lru);
    entries_.erase(old);
  }
  lru_.push_front(key);
  entries_.emplace(key, Entry{texture, bytes, lru_.begin()});
  stats_.bytes += bytes;
  Trim();
  return texture;
}

void TextureCache::Trim() {
  // The newest entry stays even alone past the limit: it is being drawn.
  while (stats_.bytes > memory_limit_ && entries_.size() > 1) {
    auto old = entries_.find(lru_.back());
    stats_.bytes -= old->second.bytes;
    SDL_DestroyTexture(old->second.texture);
    entries_.erase(old);
    lru_.pop_back();
    ++stats_.evictions;
  }
}

void TextureCache::SetMemoryLimit(std::size_t bytes) {
  memory_limit_ = bytes;
  Trim();
}

SDL_Texture* TextureCache::Get(const Sprite& sprite, int width, int height, bool silhouette) {
  if (sprite.missing) return Placeholder(silhouette);
  Request r = Describe(sprite, width, height, silhouette);
  if (auto it = entries_.find(r.key); it != entries_.end()) {
    ++stats_.hits;
    Touch(it->second);
    return it->second.texture;
  }
  // A failed size is not requested again, yet another cached size may still stand in for it.
  const bool failed = failed_.count(r.key) > 0;
  if (r.svg) {
    if (Entry* stand_in = StandIn(r)) {
      ++stats_.stand_ins;
      Touch(*stand_in);
      // A newer size replaces a queued one only where frames go on meanwhile: which one the worker had started by
      // then is up to the threads, and a deterministic cache promises every size it asked for by the next frame.
      if (!failed && requested_.insert(r.key).second)
        worker_.Request(Job(r, sprite, deterministic_ ? r.key : r.picture, silhouette));
      return stand_in->texture;
    }
  }
  if (failed) return Placeholder(silhouette);
  ++stats_.misses;
  const std::string file = (Sprite::ArtRoot() / sprite.path).string();
  SDL_Surface* surface = RasteriseFile(file, r.svg, r.width, r.height, silhouette);
  if (!surface) {
    Log::Error("cannot rasterise sprite " + sprite.path + ": " + IMG_GetError());
    failed_.insert(r.key);
    return Placeholder(silhouette);
  }
  SDL_Texture* texture = Insert(r.key, surface);
  return texture ? texture : Placeholder(silhouette);
}

void TextureCache::Warm(const Sprite& sprite, int width, int height) {
  Request r = Describe(sprite, width, height, false);
  // The insert comes last because it marks the key as requested, which must happen only when a job
  // really follows.
  if (sprite.missing || !r.svg || entries_.count(r.key) || failed_.count(r.key) || !requested_.insert(r.key).second)
    return;
  // A warm-up asks for many pictures at once: each is its own job, none replaces another.
  worker_.Request(Job(r, sprite, r.key, false));
}

void TextureCache::BeginFrame() {
  for (RasterJob& job : worker_.Take(deterministic_)) {
    // Cleared even for a replaced job, so a later Get can ask for that size again.
    requested_.erase(job.key);
    if (job.replaced) continue;
    if (!job.surface) {
      Log::Error("cannot rasterise sprite " + job.file + ": " + job.error);
      failed_.insert(job.key);
      continue;
    }
    Insert(job.key, job.surface);
  }
}

}  // namespace tw
