/*
 * Loads a PNG into an SDL surface and compares two such pictures pixel by pixel. A failed load
 * leaves the surface null, which gives size 0 and clear pixels.
 */
#include "pixels.hpp"

#include <SDL_image.h>

#include <algorithm>

namespace tw::test {

Png::Png(const std::filesystem::path& file) {
  if (SDL_Surface* loaded = IMG_Load(file.string().c_str())) {
    // One fixed 32-bit format lets At read a pixel as a Uint32 whatever the PNG's own layout.
    surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
  }
}

Png::~Png() {
  if (surface_) SDL_FreeSurface(surface_);
}

int Png::Width() const { return surface_ ? surface_->w : 0; }
int Png::Height() const { return surface_ ? surface_->h : 0; }

Color Png::At(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color::Clear();
  // The pitch is in bytes and may include padding, so the row is found on a byte pointer before
  // the cast.
  auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
  Uint8 r, g, b, a;
  SDL_GetRGBA(row[x], surface_->format, &r, &g, &b, &a);
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

PictureDifference Compare(const Png& reference, const Png& picture, float tolerance) {
  PictureDifference d;
  for (int y = 0; y < reference.Height(); ++y)
    for (int x = 0; x < reference.Width(); ++x) {
      Color a = reference.At(x, y), b = picture.At(x, y);
      float worst = std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
      // Differences within the tolerance are dropped here, so worst stays 0 when no pixel exceeds
      // it.
      if (worst <= tolerance) continue;
      ++d.differing;
      d.worst = std::max(d.worst, worst);
    }
  return d;
}

}  // namespace tw::test
