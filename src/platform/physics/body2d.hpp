#pragma once

#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

class b2Body;

namespace tw {

class PhysicsSystem;

enum class BodyType { Dynamic, Kinematic, Static };

/// A rigid body on its node. The colliders on this node and below it (down to the next body) move with it.
/// The physics step writes the body's pose back to the node; a node moved by the game is teleported to its new
/// pose before the next step. Settings made before the body exists (during a scene build) are kept and applied.
class Body2D : public Component {
 public:
  BodyType Type() const { return type_; }
  void SetType(BodyType type);

  /// World units per second.
  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  /// Degrees per second, counter-clockwise; always 0 while the rotation is frozen.
  float AngularVelocity() const;
  void SetAngularVelocity(float degrees_per_second);

  float GravityScale() const { return gravity_scale_; }
  void SetGravityScale(float scale);
  bool FreezeRotation() const { return freeze_rotation_; }
  void SetFreezeRotation(bool freeze);

  /// Moves the body and its node at once, without sweeping through what lies between; velocity is kept.
  void SetPosition(Vec2 world_position);
  void SetRotation(float world_degrees);
  Vec2 Position() const;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "Body2D"; }

 private:
  friend class PhysicsSystem;
  PhysicsSystem* system_ = nullptr;
  b2Body* body_ = nullptr;
  BodyType type_ = BodyType::Dynamic;
  Vec2 velocity_;
  float angular_velocity_ = 0;
  float gravity_scale_ = 1;
  bool freeze_rotation_ = false;
  // The node pose as last written to or read from the body: a different pose means the game moved the node.
  Vec2 synced_position_;
  float synced_rotation_ = 0;
};

}  // namespace tw
