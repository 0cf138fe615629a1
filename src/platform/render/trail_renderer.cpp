/*
 * Records the node's path as time-stamped points, oldest at the front of the queue, and draws them
 * as one strip that runs from the end width and colour to the start ones.
 */
#include "platform/render/trail_renderer.hpp"

#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera2d.hpp"
#include "platform/render/render_context.hpp"
#include "platform/render/strip.hpp"

namespace tw {

void TrailRenderer::AddPosition(Vec2 world_point) { points_.push_back({world_point, GetWorld().GetTime().time}); }

void TrailRenderer::DropOld() {
  double now = GetWorld().GetTime().time;
  while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
}

// Old points go even when not emitting, so a trail that is no longer fed still runs out.
void TrailRenderer::OnAfterFrame() {
  DropOld();
  if (!emitting) return;
  Vec2 here = GetNode().Position();
  if (points_.empty() || Vec2::Distance(points_.back().position, here) >= min_vertex_distance) AddPosition(here);
}

std::vector<Vec2> TrailRenderer::Positions() const {
  std::vector<Vec2> out;
  for (const Point& p : points_) out.push_back(p.position);
  return out;
}

void TrailRenderer::Draw(RenderContext& context, const Camera2D& camera) {
  if (points_.size() < 2) return;
  // Only the alpha is taken from the material; the colours come from the trail itself.
  float fade = EvaluateMaterial(DrawMaterial(), Color::White()).color.a;
  // Oldest point first: the trail's start (its head) is the newest point.
  context.DrawTriangles(
      BuildGradientStrip(Positions(), camera, {end_width, end_color}, {start_width, start_color}, fade));
}

}  // namespace tw
