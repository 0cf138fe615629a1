/*
 * Opens fonts on demand and keeps up to kBudget rendered texts as textures. The map finds a text
 * by its key and the list holds the same keys, most recently used first; each entry stores its
 * place in the list, so the two must change together. Fonts are never evicted and stay open until
 * the cache is destroyed.
 */
#include "platform/render/text_cache.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>

#include "platform/core/log.hpp"
#include "platform/render/media_init.hpp"

namespace tw {

// SDL frees a renderer's textures along with it, so the cache has to be destroyed before its
// renderer.
TextCache::~TextCache() {
  for (auto& [key, e] : entries_) SDL_DestroyTexture(e.rendered.texture);
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

std::string TextCache::FontPath(bool bold) {
  const char* dir = std::getenv("TW_FONT_DIR");
  std::string folder = (dir && *dir) ? dir : "/usr/share/fonts/truetype/dejavu";
  return folder + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
}

TTF_Font* TextCache::Font(int pixel_size, bool bold) {
  // Clamped before the key is made, so sizes 0 and 1 share one font.
  pixel_size = std::clamp(pixel_size, 1, 512);
  auto key = std::make_pair(pixel_size, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = nullptr;
  if (EnsureMediaLibraries()) font = TTF_OpenFont(FontPath(bold).c_str(), pixel_size);
  if (!font && !font_error_logged_) {
    Log::Error("cannot open font " + FontPath(bold) + ": " + TTF_GetError());
    font_error_logged_ = true;
  }
  // A null font is stored as well, so a size that failed is not opened again on each draw.
  fonts_[key] = font;
  return font;
}

TextCache::Rendered TextCache::Get(const std::string& utf8, int pixel_size, bool bold, int wrap_width) {
  if (utf8.empty()) return {};
  // The bar closes the wrap width, so a text starting with digits cannot blend into it: width 12
  // with "3x" and width 123 with "x" get different keys.
  std::string key = std::to_string(pixel_size) + (bold ? "b" : "r") + std::to_string(wrap_width) + '|' + utf8;
  if (auto it = entries_.find(key); it != entries_.end()) {
    // Splicing moves the node to the front without copying the key, and the stored iterator stays
    // valid.
    lru_.splice(lru_.begin(), lru_, it->second.lru);
    return it->second.rendered;
  }
  TTF_Font* font = Font(pixel_size, bold);
  if (!font) return {};
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* surface = wrap_width > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), white, wrap_width)
                                        : TTF_RenderUTF8_Blended(font, utf8.c_str(), white);
  if (!surface) return {};
  Rendered r;
  r.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  r.width = surface->w;
  r.height = surface->h;
  SDL_FreeSurface(surface);
  // Failures are not cached, so the next call for this text tries again.
  if (!r.texture) return {};
  SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
  // Makes room before inserting, so the count never passes kBudget. This destroys textures
  // returned by earlier calls, so a caller should ask again for each draw and not hold on to one.
  while (entries_.size() >= kBudget) {
    auto old = entries_.find(lru_.back());
    SDL_DestroyTexture(old->second.rendered.texture);
    entries_.erase(old);
    lru_.pop_back();
  }
  lru_.push_front(key);
  entries_.emplace(key, Entry{r, lru_.begin()});
  return r;
}

}  // namespace tw
