// Loads one PNG (a screenshot) scaled down to fit a square box, keeping its aspect ratio.
#pragma once

#include <filesystem>

#include "svg_fit.hpp"

namespace sheet {

FitResult load_png_fitted(const std::filesystem::path& file, int box);

}  // namespace sheet
