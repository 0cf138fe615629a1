/*
 * Keeps one shared Sprite per path in a process-wide map guarded by a mutex. A path not yet in the
 * map goes to Probe, which finds out the picture's size and keeps no pixels: it reads an SVG's own
 * text first and decodes the file only when that gives nothing. The Load that takes a pivot builds
 * on the plain one and returns a private copy that never enters the map.
 */
#include "platform/render/sprite.hpp"

#include <SDL_image.h>

#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>

#include "platform/core/log.hpp"
#include "platform/render/svg_size.hpp"

namespace tw {
namespace {

// The mutex, map and root are function-local statics, made on first use, so a sprite loaded during
// another file's static initialisation finds them ready.
std::mutex& CacheMutex() {
  static std::mutex m;
  return m;
}
std::map<std::string, std::shared_ptr<const Sprite>>& Cache() {
  static std::map<std::string, std::shared_ptr<const Sprite>> cache;
  return cache;
}
std::filesystem::path& RootOverride() {
  static std::filesystem::path root;
  return root;
}

/// The SVG's size from its document, without rasterising it; empty when the file cannot be read or gives no size.
std::optional<Vec2> SvgSizeOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ReadSvgSize(text);
}

Sprite Probe(const std::string& path) {
  Sprite s;
  s.path = path;
  std::filesystem::path file = Sprite::ArtRoot() / path;
  if (IsSvgPath(path)) {
    // An unreadable SVG gives no size either and falls through to the loader below, whose failure
    // is what gets logged.
    if (std::optional<Vec2> size = SvgSizeOf(file)) {
      s.native_size = *size;
      return s;
    }
  }
  // A PNG, or an SVG whose size is in a form only the rasteriser reads: load it at its own size.
  SDL_Surface* surface = IMG_Load(file.string().c_str());
  if (!surface) {
    Log::Error("sprite not found: " + file.string() + " (" + IMG_GetError() + ")");
    s.missing = true;
    s.native_size = {64, 64};
    return s;
  }
  s.native_size = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
  SDL_FreeSurface(surface);
  return s;
}

}  // namespace

std::filesystem::path Sprite::ArtRoot() {
  if (!RootOverride().empty()) return RootOverride();
  return std::filesystem::path(TW_ASSETS_DIR) / "art";
}

void Sprite::SetArtRoot(std::filesystem::path root) {
  RootOverride() = std::move(root);
  ClearCache();
}

void Sprite::ClearCache() {
  std::lock_guard lock(CacheMutex());
  // Sprites already handed out live on through their shared pointers, with the size they were
  // loaded with.
  Cache().clear();
}

std::shared_ptr<const Sprite> Sprite::Load(const std::string& path) {
  // Held while the file is probed too, so two threads asking for the same new path read it once;
  // loads of other paths wait meanwhile.
  std::lock_guard lock(CacheMutex());
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  // A missing sprite is stored like any other, so its file is not tried again until the cache is
  // cleared.
  auto sprite = std::make_shared<const Sprite>(Probe(path));
  cache.emplace(path, sprite);
  return sprite;
}

std::shared_ptr<const Sprite> Sprite::Load(const std::string& path, Vec2 pivot, float pixels_per_unit) {
  // Called without the lock: the plain Load takes the mutex itself, and it is not recursive.
  auto base = Load(path);
  auto copy = std::make_shared<Sprite>(*base);
  copy->pivot = pivot;
  copy->pixels_per_unit = pixels_per_unit;
  return copy;
}

}  // namespace tw
