#pragma once

#include <vector>

#include "platform/render/world_renderer.hpp"

namespace tw {

/// A polyline through `points`, in world space or in the node's local space, its width going from start_width at
/// the first point to end_width at the last. A Fade material's "_Value" fades it.
class LineRenderer : public WorldRenderer {
 public:
  std::vector<Vec2> points;
  bool use_world_space = true;
  float start_width = 0.1f;
  float end_width = 0.1f;
  Color start_color = Color::White();
  Color end_color = Color::White();
  /// Mirrors the line's texture ((1, -1) flips it); lines are drawn untextured, so only its sign is kept.
  Vec2 texture_scale{1, 1};

  std::string_view TypeName() const override { return "LineRenderer"; }
  void SetPosition(std::size_t index, Vec2 point);
  void SetPositionCount(std::size_t count) { points.resize(count); }
  void SetWidth(float width) { start_width = end_width = width; }
  void SetColor(Color color) { start_color = end_color = color; }
  /// The points in world space.
  std::vector<Vec2> WorldPoints() const;

  void Draw(RenderContext& context, const Camera2D& camera) override;
};

}  // namespace tw
