#pragma once

#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "platform/core/node.hpp"
#include "platform/physics/colliders.hpp"
#include "platform/render/line_renderer.hpp"

namespace tw {

class FishMovement;

/// A fish's tail: a chain of segments each following the one before on a critically damped spring, drawn as a
/// line and doubling as an edge collider. A fish in its hit burst has a stiffer tail.
class FishAnimation : public Component {
 public:
  void OnStart() override;
  void OnFrame() override;
  std::string_view TypeName() const override { return "FishAnimation"; }

  Handle<FishMovement> fish_movement;
  int lenght = 6;
  Handle<LineRenderer> line_rend;
  Handle<EdgeCollider2D> edge_col;
  std::vector<Vec2> segment_pos;
  std::vector<Vec2> segment_vel;
  std::vector<Vec2> edgePoints;
  Handle<Node> taget_dir;
  float target_dist = 0.15f;
  float smooth_speed = 0.02f;
  float trail_speed = 300;

 private:
  void Show();
};

/// One step of a critically damped spring from `current` to `target` (no speed limit), updating `velocity`.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smooth_time, float dt);

}  // namespace tw
