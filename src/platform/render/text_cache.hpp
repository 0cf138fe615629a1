#pragma once

#include <list>
#include <map>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace tw {

/// Fonts by pixel size and rendered text lines as white textures (tinted at draw time), for one SDL renderer.
/// The font is DejaVu Sans from the system (fonts-dejavu-core); its folder can be overridden.
class TextCache {
 public:
  explicit TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  struct Rendered {
    SDL_Texture* texture = nullptr;  // null for empty text or no font
    int width = 0;
    int height = 0;
  };
  /// `utf8` rendered at `pixel_size`, wrapped at `wrap_width` pixels when it is above 0.
  Rendered Get(const std::string& utf8, int pixel_size, bool bold, int wrap_width);
  TTF_Font* Font(int pixel_size, bool bold);

  static std::string FontPath(bool bold);

 private:
  struct Entry {
    Rendered rendered;
    std::list<std::string>::iterator lru;
  };
  SDL_Renderer* renderer_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::unordered_map<std::string, Entry> entries_;
  std::list<std::string> lru_;
  bool font_error_logged_ = false;
  static constexpr std::size_t kBudget = 512;
};

}  // namespace tw
