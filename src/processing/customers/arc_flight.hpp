#pragma once

#include <string>

#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"

namespace tw {

class Component;
class Node;

/// One object flying from a start to a target along a quadratic Bezier arc that rises above the straight line,
/// in game time. The chunk and the money bag fly this way; one object per flyer is in the air at a time.
class ArcFlight {
 public:
  /// Spawns `prefab` at `start` and begins its flight; a new flight replaces the previous one's object.
  void Begin(Component& owner, const std::string& prefab, Vec2 start, Vec2 target, float duration);
  /// One frame of the flight. True on the frame it lands, after the object was placed on the target and handed
  /// to a short delayed destroy; an object that vanished in flight (a scene load) counts as landed at once.
  bool Step(Component& owner);

  bool IsMoving() const { return moving_; }
  Node* Object() const { return object_.Get(); }
  Vec2 ControlPoint() const { return control_; }

  /// How high the arc rises above the straight line's midpoint, in world units.
  static constexpr float kRise = 2;
  /// The landed object stays this long, in game time.
  static constexpr float kLingerSeconds = 0.2f;

 private:
  Handle<Node> object_;
  Vec2 start_;
  Vec2 target_;
  Vec2 control_;
  float duration_ = 1;
  float elapsed_ = 0;
  bool moving_ = false;
};

}  // namespace tw
