#include "svg_fit.hpp"

#include <SDL_image.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace sheet {
namespace {

// One of width or height may be 0: SDL_image then derives it from the drawing's own aspect ratio.
SurfacePtr rasterise(const std::vector<char>& bytes, int width, int height) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (rw == nullptr) return nullptr;
  SurfacePtr image(IMG_LoadSizedSVG_RW(rw, width, height));
  SDL_RWclose(rw);
  return image;
}

}  // namespace

FitResult load_svg_fitted(const std::filesystem::path& file, int box) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {nullptr, "cannot open file"};
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.empty()) return {nullptr, "empty file"};

  // Fit by width first; a drawing taller than wide is then fitted by height instead.
  SurfacePtr image = rasterise(bytes, box, 0);
  if (image && image->h > box) image = rasterise(bytes, 0, box);
  if (!image) return {nullptr, IMG_GetError()};
  if (image->w <= 0 || image->h <= 0) return {nullptr, "drawing has no size"};
  return {std::move(image), {}};
}

}  // namespace sheet
