#pragma once

#include <deque>

#include "platform/render/world_renderer.hpp"

namespace tw {

/// The path its node has travelled over the last `time` seconds of game time, widest (start_width) at the node
/// and end_width at the oldest point. While emitting, a point is added after every frame in which the node moved
/// at least min_vertex_distance.
class TrailRenderer : public WorldRenderer {
 public:
  float time = 5;
  float start_width = 0.1f;
  float end_width = 0.1f;
  Color start_color = Color::White();
  Color end_color = Color::White();
  bool emitting = true;
  float min_vertex_distance = 0.05f;

  std::string_view TypeName() const override { return "TrailRenderer"; }
  void OnAfterFrame() override;
  /// Adds a point now, wherever the node is.
  void AddPosition(Vec2 world_point);
  void Clear() { points_.clear(); }
  std::size_t PositionCount() const { return points_.size(); }
  /// Oldest first.
  std::vector<Vec2> Positions() const;

  void Draw(RenderContext& context, const Camera2D& camera) override;

 private:
  struct Point {
    Vec2 position;
    double born;
  };
  void DropOld();
  std::deque<Point> points_;
};

}  // namespace tw
