/*
 * Builds plain triangle lists, three vertices per triangle with no sharing. BuildGradientStrip
 * turns world points into pixels, widths and colours of equal count and hands them to BuildStrip,
 * which makes the quads and calls AppendDisc to fill the bends.
 */
#include "platform/render/strip.hpp"

#include "platform/render/camera2d.hpp"

#include <cmath>

namespace tw {

// Each segment adds a triangle from the centre to two rim points, so 16 segments append 48
// vertices. Colour blends from `inner` at the centre to `outer` at the rim; existing vertices in
// `out` stay.
void AppendDisc(std::vector<ColorVertex>& out, Vec2 centre, float radius, Color inner, Color outer, int segments) {
  for (int i = 0; i < segments; ++i) {
    float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
    out.push_back({centre, inner});
    out.push_back({centre + Vec2{std::cos(a0), std::sin(a0)} * radius, outer});
    out.push_back({centre + Vec2{std::cos(a1), std::sin(a1)} * radius, outer});
  }
}

std::vector<ColorVertex> BuildStrip(const std::vector<Vec2>& points, const std::vector<float>& widths,
                                    const std::vector<Color>& colors) {
  std::vector<ColorVertex> out;
  if (points.size() < 2 || widths.size() != points.size() || colors.size() != points.size()) return out;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    Vec2 a = points[i], b = points[i + 1];
    Vec2 dir = (b - a).Normalized();
    // Two equal points have no direction to offset the sides from. The disc for that bend comes
    // with the next segment that has a length.
    if (dir.SqrLength() == 0) continue;
    Vec2 n{-dir.y, dir.x};
    // Each side lies half a width from the line: from (0,0) to (10,0) at width 6 the normal is
    // (0,1), so the first corners are (0,3) and (0,-3).
    Vec2 na = n * (widths[i] * 0.5f), nb = n * (widths[i + 1] * 0.5f);
    Vec2 a0 = a + na, a1 = a - na, b0 = b + nb, b1 = b - nb;
    out.insert(out.end(), {{a0, colors[i]},
                           {a1, colors[i]},
                           {b0, colors[i + 1]},
                           {a1, colors[i]},
                           {b1, colors[i + 1]},
                           {b0, colors[i + 1]}});
    // Only inner points get a disc, and lines up to 2 pixels wide go without.
    if (i > 0 && widths[i] > 2) AppendDisc(out, a, widths[i] * 0.5f, colors[i], colors[i], 8);
  }
  return out;
}

std::vector<ColorVertex> BuildGradientStrip(const std::vector<Vec2>& world_points, const Camera2D& camera,
                                            StripEnds first, StripEnds last, float fade) {
  const float ppu = camera.PixelsPerUnit();
  std::vector<Vec2> px;
  std::vector<float> widths;
  std::vector<Color> colors;
  for (std::size_t i = 0; i < world_points.size(); ++i) {
    // Goes by the point's index and not by distance: five points get 0, 0.25, 0.5, 0.75 and 1,
    // however unevenly they are spaced.
    float t = static_cast<float>(i) / static_cast<float>(world_points.size() - 1);
    px.push_back(camera.WorldToSurface(world_points[i]));
    widths.push_back(Lerp(first.width, last.width, t) * ppu);
    Color c = Color::Lerp(first.color, last.color, t);
    c.a *= fade;
    colors.push_back(c);
  }
  return BuildStrip(px, widths, colors);
}

}  // namespace tw
