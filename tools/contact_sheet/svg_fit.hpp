// Rasterises one SVG file so that it fits a square box and keeps its aspect ratio.
#pragma once

#include <filesystem>
#include <string>

#include "sdl_handles.hpp"

namespace sheet {

struct FitResult {
  SurfacePtr image;   // empty on failure
  std::string error;  // why it failed
};

FitResult load_svg_fitted(const std::filesystem::path& file, int box);

}  // namespace sheet
