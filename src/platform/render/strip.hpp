#pragma once

#include <vector>

#include "platform/render/render_context.hpp"

namespace tw {

/// Triangles for a polyline of varying width and colour (surface pixels): one quad per segment, with a round-ish
/// fill at each bend so thick lines do not crack. Lines, trails and the fish tails draw with it.
std::vector<ColorVertex> BuildStrip(const std::vector<Vec2>& points, const std::vector<float>& widths,
                                    const std::vector<Color>& colors);

/// A strip through world points whose width and colour go from `first` at the first point to `last` at the last,
/// with the colour's alpha scaled by `fade`: what lines and trails draw.
struct StripEnds {
  float width = 0;
  Color color;
};
class Camera2D;
std::vector<ColorVertex> BuildGradientStrip(const std::vector<Vec2>& world_points, const Camera2D& camera,
                                            StripEnds first, StripEnds last, float fade);

/// A filled disc as a triangle fan: the particles' default look and the 2D light's glow.
void AppendDisc(std::vector<ColorVertex>& out, Vec2 centre, float radius, Color inner, Color outer, int segments = 16);

}  // namespace tw
