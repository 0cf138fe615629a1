/*
 * Decodes a picture file and brings it to one 32-bit ARGB layout, which lets MakeSilhouette step
 * through a row as Uint32 values whatever format the file had.
 */
#include "platform/render/sprite_raster.hpp"

#include <cstddef>

#include <SDL.h>
#include <SDL_image.h>

namespace tw {

void MakeSilhouette(SDL_Surface* s) {
  SDL_LockSurface(s);
  auto* px = static_cast<Uint32*>(s->pixels);
  for (int y = 0; y < s->h; ++y) {
    // The pitch counts bytes and may include padding after the last pixel, so rows are found by
    // byte offset and not by width.
    Uint32* row = reinterpret_cast<Uint32*>(reinterpret_cast<Uint8*>(px) + static_cast<std::ptrdiff_t>(y) * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
      row[x] = SDL_MapRGBA(s->format, 255, 255, 255, a);
    }
  }
  SDL_UnlockSurface(s);
}

SDL_Surface* RasteriseFile(const std::string& file, bool svg, int width, int height, bool silhouette) {
  SDL_Surface* loaded = nullptr;
  if (svg) {
    if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
      loaded = IMG_LoadSizedSVG_RW(rw, width, height);
      // The sized SVG loader leaves the stream open, so it is closed here whether or not loading
      // worked.
      SDL_RWclose(rw);
    }
  } else {
    loaded = IMG_Load(file.c_str());
  }
  if (!loaded) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  // The conversion made a separate surface, so the loaded one is freed even if that failed. The
  // caller owns the result.
  SDL_FreeSurface(loaded);
  if (rgba && silhouette) MakeSilhouette(rgba);
  return rgba;
}

}  // namespace tw
