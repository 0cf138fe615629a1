// Owning wrappers for the SDL objects the contact sheet creates, so every early return frees them.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace sheet {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct FontDeleter {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

}  // namespace sheet
