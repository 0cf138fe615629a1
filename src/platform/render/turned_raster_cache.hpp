#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FRect;
struct SDL_FPoint;

namespace tw {

/// Small sprites already turned, for the software renderer: it turns a picture by rasterising a rotated copy at
/// every draw, which made a turned sprite cost five upright ones. A picture is turned once per angle step (with
/// SDL's own rotation, so it looks as before) into a texture that is then copied upright. The least recently used
/// go past a memory limit.
class TurnedRasterCache {
 public:
  explicit TurnedRasterCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TurnedRasterCache();
  TurnedRasterCache(const TurnedRasterCache&) = delete;
  TurnedRasterCache& operator=(const TurnedRasterCache&) = delete;

  /// Where a turned copy goes: its texture, copied unscaled with its top-left corner at (x, y) of the surface.
  struct Placed {
    SDL_Texture* texture = nullptr;
    int x = 0;
    int y = 0;
  };
  /// `upright` (the raster of `picture`) drawn into `dst` and turned by `angle` degrees clockwise around `centre`
  /// (from the rectangle's top-left), as SDL would draw it; an empty texture when the picture is too large to keep
  /// turned or the renderer cannot draw into a texture.
  Placed Get(const std::string& picture, SDL_Texture* upright, const SDL_FRect& dst, const SDL_FPoint& centre,
             float angle, int flip);

  /// Angles closer than this share a turned copy.
  static constexpr float kAngleStep = 1.0f;
  /// The largest upright picture, in pixels, that is kept turned.
  static constexpr int kMaxArea = 256 * 256;
  static constexpr std::size_t kMemoryLimit = std::size_t{64} << 20;
  std::size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int left = 0;  // the turned copy's top-left corner from the rectangle's
    int top = 0;
    std::size_t bytes = 0;
    std::list<std::string>::iterator lru;
  };
  Entry Turn(SDL_Texture* upright, const SDL_FRect& local, const SDL_FPoint& centre, int step, int flip);
  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Entry> entries_;
  std::list<std::string> lru_;  // front = most recently used
  std::size_t bytes_ = 0;
};

}  // namespace tw
