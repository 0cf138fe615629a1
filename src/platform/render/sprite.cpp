#include "platform/render/sprite.hpp"

#include <SDL_image.h>

#include <map>
#include <mutex>

#include "platform/core/log.hpp"

namespace tw {
namespace {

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

Sprite Probe(const std::string& path) {
  Sprite s;
  s.path = path;
  std::filesystem::path file = Sprite::ArtRoot() / path;
  // Loading at the file's own size is the one way SDL_image reports an SVG's intrinsic size.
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
  Cache().clear();
}

std::shared_ptr<const Sprite> Sprite::Load(const std::string& path) {
  std::lock_guard lock(CacheMutex());
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  auto sprite = std::make_shared<const Sprite>(Probe(path));
  cache.emplace(path, sprite);
  return sprite;
}

std::shared_ptr<const Sprite> Sprite::Load(const std::string& path, Vec2 pivot, float pixels_per_unit) {
  auto base = Load(path);
  auto copy = std::make_shared<Sprite>(*base);
  copy->pivot = pivot;
  copy->pixels_per_unit = pixels_per_unit;
  return copy;
}

}  // namespace tw
