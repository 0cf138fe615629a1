#pragma once

#include <optional>
#include <string_view>

#include "platform/core/math.hpp"

namespace tw {

/// Whether a sprite path names an SVG (by its extension, in any case).
bool IsSvgPath(std::string_view path);

/// An SVG document's own size in pixels, read from its root element's width and height (px or unitless), or its
/// viewBox where they are missing. Empty when the document gives neither in a form read here: the caller then asks
/// the rasteriser, which is slower but knows every unit.
std::optional<Vec2> ReadSvgSize(std::string_view document);

}  // namespace tw
