/*
 * Trails a chain of points behind an anchor node and hands it to a line and an edge collider.
 * OnStart sizes the chain; until then OnFrame does nothing. Each frame pins the first point to the
 * anchor, springs the others along in order and publishes the result through Show.
 */
#include "fishing/fish_animation.hpp"

#include <algorithm>

#include "fishing/fish_movement.hpp"
#include "platform/core/world.hpp"

namespace tw {

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smooth_time, float dt) {
  // The floor keeps omega finite for a zero smoothing time.
  smooth_time = std::max(0.0001f, smooth_time);
  const float omega = 2 / smooth_time;
  const float x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vec2 change = current - target;
  const Vec2 temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  Vec2 result = target + (change + temp) * decay;
  // Never past the target: a segment that would overshoot stops on it.
  if (Vec2::Dot(target - current, result - target) > 0) {
    result = target;
    velocity = {};
  }
  return result;
}

void FishAnimation::OnStart() {
  const Node* anchor = taget_dir.Get();
  if (!anchor || lenght <= 0) return;
  const Vec2 right = anchor->TransformDirection({1, 0}).Normalized();
  segment_pos.resize(static_cast<std::size_t>(lenght));
  segment_vel.assign(static_cast<std::size_t>(lenght), Vec2{});
  for (int i = 0; i < lenght; ++i)
    segment_pos[static_cast<std::size_t>(i)] = anchor->Position() - right * (target_dist * static_cast<float>(i));
  Show();
}

void FishAnimation::OnFrame() {
  const Node* anchor = taget_dir.Get();
  if (!anchor || segment_pos.empty()) return;
  const Vec2 right = anchor->TransformDirection({1, 0}).Normalized();
  const float burst = fish_movement ? fish_movement->DirectionSpeed() : 0;
  const float dt = GetWorld().GetTime().delta;
  segment_pos[0] = anchor->Position();
  // Front to back matters: each target uses the previous segment's position from this same frame.
  for (std::size_t i = 1; i < segment_pos.size(); ++i) {
    const Vec2 target = segment_pos[i - 1] + right * target_dist;
    // Later segments lag more and a burst shortens the lag: with the defaults segment 3 gets 0.01
    // + 0.02 = 0.03 s at rest and 0.01 + 0.005 = 0.015 s at burst 3.
    const float smooth = static_cast<float>(i) / trail_speed + smooth_speed / (burst + 1);
    segment_pos[i] = SmoothDamp(segment_pos[i], target, segment_vel[i], smooth, dt);
  }
  Show();
}

// Segments are kept in world space, while the collider takes points relative to this node.
void FishAnimation::Show() {
  LineRenderer* line = line_rend.Get();
  const bool world_space = !line || line->use_world_space;
  edgePoints.clear();
  for (const Vec2& p : segment_pos) edgePoints.push_back(world_space ? GetNode().InverseTransformPoint(p) : p);
  if (line) line->points = world_space ? segment_pos : edgePoints;
  if (EdgeCollider2D* edge = edge_col.Get()) edge->SetPoints(edgePoints);
}

}  // namespace tw
