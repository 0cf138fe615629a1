#include "platform/render/texture_cache.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/core/log.hpp"
#include "platform/render/svg_size.hpp"

namespace tw {
namespace {

void MakeSilhouette(SDL_Surface* s) {
  SDL_LockSurface(s);
  auto* px = static_cast<Uint32*>(s->pixels);
  for (int y = 0; y < s->h; ++y) {
    Uint32* row = reinterpret_cast<Uint32*>(reinterpret_cast<Uint8*>(px) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
      row[x] = SDL_MapRGBA(s->format, 255, 255, 255, a);
    }
  }
  SDL_UnlockSurface(s);
}

}  // namespace

TextureCache::~TextureCache() {
  for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
  for (SDL_Texture* t : placeholder_)
    if (t) SDL_DestroyTexture(t);
}

int TextureCache::Quantise(int pixels) {
  pixels = std::clamp(pixels, 1, kMaxRaster);
  int step = std::max(4, pixels / 16);
  return std::min(kMaxRaster, (pixels + step - 1) / step * step);
}

SDL_Surface* TextureCache::Rasterise(const Sprite& sprite, int width, int height) {
  std::string file = (Sprite::ArtRoot() / sprite.path).string();
  SDL_Surface* loaded = nullptr;
  if (IsSvgPath(sprite.path)) {
    if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
      loaded = IMG_LoadSizedSVG_RW(rw, width, height);
      SDL_RWclose(rw);
    }
  } else {
    loaded = IMG_Load(file.c_str());
  }
  if (!loaded) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  return rgba;
}

SDL_Texture* TextureCache::Placeholder(bool silhouette) {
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

SDL_Texture* TextureCache::Get(const Sprite& sprite, int width, int height, bool silhouette) {
  if (sprite.missing) return Placeholder(silhouette);
  bool svg = IsSvgPath(sprite.path);
  if (int longest = std::max(width, height); longest > kMaxRaster) {
    double shrink = static_cast<double>(kMaxRaster) / longest;  // keeps the aspect ratio
    width = static_cast<int>(width * shrink);
    height = static_cast<int>(height * shrink);
  }
  int w = svg ? Quantise(width) : 0;
  int h = svg ? Quantise(height) : 0;
  std::string key = sprite.path + '|' + std::to_string(w) + 'x' + std::to_string(h) + (silhouette ? "|s" : "");
  if (auto it = entries_.find(key); it != entries_.end()) {
    lru_.splice(lru_.begin(), lru_, it->second.lru);
    return it->second.texture;
  }
  SDL_Surface* surface = Rasterise(sprite, w, h);
  if (!surface) {
    Log::Error("cannot rasterise sprite " + sprite.path + ": " + IMG_GetError());
    return Placeholder(silhouette);
  }
  if (silhouette) MakeSilhouette(surface);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!texture) return Placeholder(silhouette);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  while (entries_.size() >= kBudget) {
    auto old = entries_.find(lru_.back());
    SDL_DestroyTexture(old->second.texture);
    entries_.erase(old);
    lru_.pop_back();
  }
  lru_.push_front(key);
  entries_.emplace(key, Entry{texture, lru_.begin()});
  return texture;
}

}  // namespace tw
