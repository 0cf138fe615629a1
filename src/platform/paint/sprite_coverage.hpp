#pragma once

#include <vector>

#include "platform/render/sprite.hpp"

namespace tw {

/// Which cells of a `columns` x `rows` grid over the picture are visible: 1 where the pixel at the cell's centre
/// is not fully transparent, else 0; row 0 at the bottom. Empty when the picture cannot be read (every cell then
/// counts).
std::vector<float> SpriteCoverage(const Sprite& sprite, int columns, int rows);

}  // namespace tw
