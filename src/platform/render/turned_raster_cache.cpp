/*
 * Hands back a ready-turned copy of a small picture together with the whole pixel to draw it at.
 * Get reduces the angle, size and turning point to a key; on a miss Turn draws the rotated picture
 * into a render target texture, which later draws with the same key reuse. The position stays out
 * of the key and is added on return, so a moving sprite keeps its copy. Map, use list and byte
 * total change together.
 */
#include "platform/render/turned_raster_cache.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace tw {
TurnedRasterCache::~TurnedRasterCache() {
  for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
}

TurnedRasterCache::Entry TurnedRasterCache::Turn(SDL_Texture* upright, const SDL_FRect& local, const SDL_FPoint& centre,
                                                 int step, int flip) {
  Entry e;
  const double radians = static_cast<float>(step) * kAngleStep * M_PI / 180.0;
  const double c = std::cos(radians), s = std::sin(radians);
  // Rotates the four corners to find the box the turned picture fills, in coordinates of the
  // upright rectangle. A 10 x 10 picture turned 45 degrees about (5, 5) spans about -2.07 to
  // 12.07, which gives left = -4 and a width of 19.
  double min_x = 0, min_y = 0, max_x = 0, max_y = 0;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}}) {
    double dx = x * local.w - centre.x, dy = y * local.h - centre.y;
    double rx = centre.x + dx * c - dy * s, ry = centre.y + dx * s + dy * c;
    min_x = std::min(min_x, rx), max_x = std::max(max_x, rx);
    min_y = std::min(min_y, ry), max_y = std::max(max_y, ry);
  }
  // A pixel of margin on each side keeps the smoothed edge whole.
  e.left = -(static_cast<int>(std::ceil(-min_x)) + 1);
  e.top = -(static_cast<int>(std::ceil(-min_y)) + 1);
  int w = static_cast<int>(std::ceil(local.x - static_cast<float>(e.left) + max_x)) + 2;
  int h = static_cast<int>(std::ceil(local.y - static_cast<float>(e.top) + max_y)) + 2;
  e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!e.texture) return e;
  e.bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;

  // The target and clip belong to whatever is being drawn right now, so both are saved here and
  // put back once the copy is made.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_Rect clip;
  SDL_bool clipped = SDL_RenderIsClipEnabled(renderer_);
  if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
  SDL_SetRenderTarget(renderer_, e.texture);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  // Copied, not blended: the copy keeps the picture's own alpha and colour, to be blended once when it is drawn.
  SDL_BlendMode mode;
  SDL_GetTextureBlendMode(upright, &mode);
  SDL_SetTextureBlendMode(upright, SDL_BLENDMODE_NONE);
  // The caller's tint and alpha sit on the shared upright texture. They are neutralised for the
  // copy, which would otherwise carry them into every later draw, and then restored.
  Uint8 r, g, b, a;
  SDL_GetTextureColorMod(upright, &r, &g, &b);
  SDL_GetTextureAlphaMod(upright, &a);
  SDL_SetTextureColorMod(upright, 255, 255, 255);
  SDL_SetTextureAlphaMod(upright, 255);
  // Shifts the picture so that the box starts at (0, 0) of the new texture. The turning point
  // needs no shift, since SDL measures it from this rectangle.
  SDL_FRect at{local.x - static_cast<float>(e.left), local.y - static_cast<float>(e.top), local.w, local.h};
  SDL_RenderCopyExF(renderer_, upright, nullptr, &at, static_cast<float>(step) * kAngleStep, &centre,
                    static_cast<SDL_RendererFlip>(flip));
  SDL_SetTextureColorMod(upright, r, g, b);
  SDL_SetTextureAlphaMod(upright, a);
  SDL_SetTextureBlendMode(upright, mode);
  SDL_SetRenderTarget(renderer_, previous);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  return e;
}

TurnedRasterCache::Placed TurnedRasterCache::Get(const std::string& picture, SDL_Texture* upright, const SDL_FRect& dst,
                                                 const SDL_FPoint& centre, float angle, int flip) {
  int w = 0, h = 0;
  SDL_QueryTexture(upright, nullptr, nullptr, &w, &h);
  if (w <= 0 || h <= 0 || w * h > kMaxArea || dst.w * dst.h > static_cast<float>(kMaxArea)) return {};
  const int steps = static_cast<int>(std::lround(360.0f / kAngleStep));
  // Brings any angle into one turn: 359.6 rounds to 360 and becomes step 0, and -90 becomes step
  // 270.
  int step = static_cast<int>(std::lround(angle / kAngleStep)) % steps;
  if (step < 0) step += steps;
  // Whole pixels, cut toward zero as SDL's software renderer cuts them, so the copy lands where SDL's own draw would.
  const int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
  SDL_FRect local{0, 0, static_cast<float>(static_cast<int>(dst.w)), static_cast<float>(static_cast<int>(dst.h))};
  // The turning point stays fractional, as in SDL, kept to a sixteenth of a pixel so a copy serves many draws.
  const long cx = std::lround(centre.x * 16), cy = std::lround(centre.y * 16);
  SDL_FPoint pivot{static_cast<float>(cx) / 16, static_cast<float>(cy) / 16};
  // The raster's own size is part of the key, so a picture that arrives at another resolution gets
  // its own copy instead of one made from the earlier raster.
  std::string key = picture + '|' + std::to_string(w) + 'x' + std::to_string(h) + '|' + std::to_string(step) + ',' +
                    std::to_string(static_cast<int>(local.w)) + ',' + std::to_string(static_cast<int>(local.h)) + ',' +
                    std::to_string(cx) + ',' + std::to_string(cy);
  key += '|' + std::to_string(flip);

  auto it = entries_.find(key);
  if (it == entries_.end()) {
    Entry e = Turn(upright, local, pivot, step, flip);
    if (!e.texture) return {};
    // Room is made before the new copy joins the list, so it cannot be evicted itself; the loop
    // ends when nothing is left to drop.
    while (bytes_ + e.bytes > kMemoryLimit && !lru_.empty()) {
      auto old = entries_.find(lru_.back());
      bytes_ -= old->second.bytes;
      SDL_DestroyTexture(old->second.texture);
      entries_.erase(old);
      lru_.pop_back();
    }
    lru_.push_front(key);
    e.lru = lru_.begin();
    bytes_ += e.bytes;
    it = entries_.emplace(key, e).first;
  } else {
    lru_.splice(lru_.begin(), lru_, it->second.lru);
  }
  return {it->second.texture, x + it->second.left, y + it->second.top};
}

}  // namespace tw
