// Lays rasterised drawings out in a labelled grid on one surface.
#pragma once

#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "sdl_handles.hpp"

namespace sheet {

constexpr int kBox = 180;  // each drawing is fitted into a box this size unless told otherwise

struct Entry {
  std::string label;  // the file's path relative to the folder
  SurfacePtr image;   // empty when the file failed to load; its cell is then marked
};

// Returns an empty pointer (with SDL_GetError set) when the surface cannot be created.
SurfacePtr compose(const std::vector<Entry>& entries, TTF_Font& font, int box = kBox);

}  // namespace sheet
