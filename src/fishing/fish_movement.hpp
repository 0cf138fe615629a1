#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "platform/core/node.hpp"
#include "platform/physics/layer_mask.hpp"

namespace tw {

class FishHealth;

/// One fish of a boids flock: every half second a heading from a depth-biased random wish and the separation,
/// alignment and cohesion of nearby fish of its kind; every frame a flight from the hook, a bounce off obstacles
/// ahead, a limited turn, the move and the sea's bounds. It sets its own position; physics only answers queries.
class FishMovement : public Component {
 public:
  /// Neighbours are looked for within this radius.
  static constexpr float kNeighbourRadius = 10;

  void OnStart() override;
  void OnFrame() override;
  std::string_view TypeName() const override { return "FishMovement"; }

  void Attack();
  Vec2 SetNewRandomDirection(bool is_boind);
  void SetMoveDirection();
  std::vector<FishMovement*> FishInRange() const;
  bool InVisitionCone(Vec2 _pos) const;
  Vec2 Separation(const std::vector<FishMovement*>& fishes) const;
  Vec2 Aligment(const std::vector<FishMovement*>& fishes) const;
  Vec2 Cohesion(const std::vector<FishMovement*>& fishes) const;
  void CheckPos();

  Node* Trs_spawn() const { return trs_spawn.Get(); }
  void SetTrs_spawn(Node* spawn) { trs_spawn = Handle<Node>(spawn); }
  float DirectionSpeed() const { return directionSpeed; }
  void SetDirectionSpeed(float value) { directionSpeed = value; }

  Handle<FishHealth> fish_health;
  int deepth = 1;
  float moveSpeed = 5;
  float rotationSpeed = 200;
  float directionIntervalTime = 0.5f;
  float bound_top = 0;
  float bound_bot = 0;
  float bound_left = 0;
  float bound_right = 0;
  LayerMask hookLayer = LayerMask::None();
  float hookAvoidanceDistance = 3;
  Handle<Node> hookObject;
  LayerMask obstacleLayer = LayerMask::None();
  float obstacleAvoidanceDistance = 2;
  LayerMask fishLayer = LayerMask::None();
  std::string fishName;
  Vec2 moveDirection;
  float directionIntervalTimer = 0;
  float directionSpeed = 0;
  Handle<Node> trs_ray;
  Handle<Node> trs_spawn;
  Vec2 pos;
  float time_check_pos = 0;
  float time_check_pos_max = 3;
  float distance = 0;

 private:
  void TurnAndMirror(float dt);
  /// The number of depth bands: one per species of the catalogue.
  int bands_ = 1;
};

/// The one normalisation of the flock: vectors of length 0.00001 or less become zero.
inline Vec2 FlockNormalized(Vec2 v) { return v.Normalized(); }
/// A heading counts as zero below this squared length.
inline bool IsZeroHeading(Vec2 v) { return v.SqrLength() < 1e-10f; }

}  // namespace tw
