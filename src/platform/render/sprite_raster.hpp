#pragma once

#include <string>

struct SDL_Surface;

namespace tw {

/// One picture file made into pixels: an SVG rasterised at `width` x `height`, or a PNG at its own size (the size
/// is then ignored). A silhouette keeps the alpha and turns every colour white. Safe on any thread: it touches no
/// renderer. Null when the file cannot be read; SDL's error then says why.
SDL_Surface* RasteriseFile(const std::string& file, bool svg, int width, int height, bool silhouette);

/// Turns every pixel of an ARGB surface white, keeping its alpha.
void MakeSilhouette(SDL_Surface* surface);

}  // namespace tw
