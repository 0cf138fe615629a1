/*
 * Builds a triangle disc in surface pixels, full colour at the centre and zero alpha at the rim,
 * and adds it to what is already drawn.
 */
#include "platform/render/light2d.hpp"

#include "platform/core/node.hpp"
#include "platform/render/camera2d.hpp"
#include "platform/render/render_context.hpp"
#include "platform/render/strip.hpp"

namespace tw {

void Light2D::Draw(RenderContext& context, const Camera2D& camera) {
  if (intensity <= 0 || radius <= 0) return;
  std::vector<ColorVertex> glow;
  // Intensity scales only the alpha, which stops at 1.
  Color inner{color.r, color.g, color.b, Clamp01(color.a * intensity)};
  AppendDisc(glow, camera.WorldToSurface(GetNode().Position()), radius * camera.PixelsPerUnit(), inner,
             {color.r, color.g, color.b, 0}, 32);
  context.DrawTriangles(glow, true);
}

}  // namespace tw
