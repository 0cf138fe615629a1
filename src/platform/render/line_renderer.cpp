/*
 * Brings the points into world space, then draws them as one strip of triangles whose width and
 * colour run from the start values to the end values.
 */
#include "platform/render/line_renderer.hpp"

#include "platform/core/node.hpp"
#include "platform/render/camera2d.hpp"
#include "platform/render/render_context.hpp"
#include "platform/render/strip.hpp"

namespace tw {

void LineRenderer::SetPosition(std::size_t index, Vec2 point) {
  // Skipped indices get default points: index 4 on an empty line makes five.
  if (index >= points.size()) points.resize(index + 1);
  points[index] = point;
}

std::vector<Vec2> LineRenderer::WorldPoints() const {
  if (use_world_space) return points;
  std::vector<Vec2> out;
  out.reserve(points.size());
  for (Vec2 p : points) out.push_back(GetNode().TransformPoint(p));
  return out;
}

void LineRenderer::Draw(RenderContext& context, const Camera2D& camera) {
  std::vector<Vec2> world = WorldPoints();
  if (world.size() < 2) return;
  // Only alpha is read, so of the effects just Fade changes a line.
  float fade = EvaluateMaterial(DrawMaterial(), Color::White()).color.a;
  context.DrawTriangles(BuildGradientStrip(world, camera, {start_width, start_color}, {end_width, end_color}, fade));
}

}  // namespace tw
