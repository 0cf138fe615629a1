#include "png_fit.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace sheet {

FitResult load_png_fitted(const std::filesystem::path& file, int box) {
  SurfacePtr loaded(IMG_Load(file.string().c_str()));
  if (!loaded) return {nullptr, IMG_GetError()};
  if (loaded->w <= 0 || loaded->h <= 0) return {nullptr, "picture has no size"};
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return {nullptr, SDL_GetError()};
  // Only ever shrunk: a small picture keeps its pixels.
  const double scale = std::min(1.0, static_cast<double>(box) / std::max(rgba->w, rgba->h));
  if (scale == 1.0) return {std::move(rgba), {}};
  const int w = std::max(1, static_cast<int>(std::lround(rgba->w * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(rgba->h * scale)));
  SurfacePtr fitted(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!fitted) return {nullptr, SDL_GetError()};
  // Linear filtering, so the text of a screenshot stays legible at a third of its size.
  if (SDL_SoftStretchLinear(rgba.get(), nullptr, fitted.get(), nullptr) != 0) return {nullptr, SDL_GetError()};
  return {std::move(fitted), {}};
}

}  // namespace sheet
