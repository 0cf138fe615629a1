#pragma once

#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "platform/physics/body2d.hpp"
#include "platform/physics/layer_mask.hpp"

namespace tw {

/// A keyboard platformer walker: A and D run, space or W jump (with coyote time); it applies its own gravity, so
/// its body's gravity scale is 0.
class TwoD_PlatformerMovement : public Component {
 public:
  void OnCreate() override;
  void OnPhysicsStep() override;
  std::string_view TypeName() const override { return "TwoD_PlatformerMovement"; }

  void setupMovement() { hasJumped = false; }
  bool IsGrounded() const;
  void SetVelocity(Vec2 velocity);
  void SetVelocity(float x, float y) { SetVelocity({x, y}); }
  void SetXVelocity(float x);
  void SetYVelocity(float y);

  float speed = 10;
  float maxXVelocity = 20;
  float maxYVelocity = 20;
  float currentSpeed = 10;
  float accelerationSpeed = 7;
  float decelerationSpeed = 7;
  float jumpForce = 15;
  float jumpCooldown = 0.07f;
  float coyoteTime = 0.2f;
  float shortHopPressThrehold = 0.2f;
  float coyoteTimer = 0;
  bool hasJumped = false;
  float groundingForce = -1.5f;
  float Gravity = 50;
  Vec2 groundCheckPosition;
  Vec2 groundCheckSize{1, 0.1f};
  LayerMask groundLayer = LayerMask::None();
  Handle<Body2D> entityRigidbody;

 private:
  bool Held(const char* key) const;
  Vec2 Velocity() const;
};

}  // namespace tw
