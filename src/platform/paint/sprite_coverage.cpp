/*
 * Loads the sprite's picture from disk and samples its alpha once per grid cell, giving a
 * row-major list of ones and zeros. Both the loaded surface and its converted copy belong to this
 * function and are freed before it returns. A missing sprite, an empty grid or a failed load or
 * conversion gives an empty list.
 */
#include "platform/paint/sprite_coverage.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace tw {

std::vector<float> SpriteCoverage(const Sprite& sprite, int columns, int rows) {
  if (sprite.missing || columns <= 0 || rows <= 0) return {};
  SDL_Surface* loaded = IMG_Load((Sprite::ArtRoot() / sprite.path).string().c_str());
  if (!loaded) return {};
  // A fixed layout of four bytes in the order R, G, B, A, whatever the file held; the alpha lookup
  // below relies on it.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return {};
  std::vector<float> out(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0.0f);
  SDL_LockSurface(rgba);
  const auto* pixels = static_cast<const Uint8*>(rgba->pixels);
  const float width = static_cast<float>(rgba->w), height = static_cast<float>(rgba->h);
  for (int r = 0; r < rows; ++r) {
    // The half puts the sample in the middle of the cell: with 4 rows, row 0 reads at 0.125.
    const float v = (static_cast<float>(r) + 0.5f) / static_cast<float>(rows);
    for (int c = 0; c < columns; ++c) {
      const float u = (static_cast<float>(c) + 0.5f) / static_cast<float>(columns);
      int x = std::min(rgba->w - 1, static_cast<int>(u * width));
      int y = std::min(rgba->h - 1, static_cast<int>((1 - v) * height));  // surface rows go down
      // Rows are stepped by pitch, since a surface row may be padded beyond its width * 4 bytes.
      Uint8 alpha = pixels[y * rgba->pitch + x * 4 + 3];
      // Any ink at all counts: soft or faded ink must be wipeable, or the wiped share could never reach its end.
      out[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(c)] =
          alpha > 0 ? 1.0f : 0.0f;
    }
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return out;
}

}  // namespace tw
