/*
 * Turns held keys into a velocity for the node's body once per physics step. OnPhysicsStep reads
 * the body's velocity, steers its horizontal part, decides on a jump from the ground overlap and
 * the coyote timer, adds gravity and writes the result back in one go. Without a body, reads give
 * zero and writes do nothing.
 */
#include "fishing/two_d_platformer_movement.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input_system.hpp"
#include "platform/physics/physics_system.hpp"

namespace tw {

void TwoD_PlatformerMovement::OnCreate() {
  Body2D* body = GetNode().GetComponent<Body2D>();
  entityRigidbody = Handle<Body2D>(body);
  currentSpeed = speed;
  if (body) {
    body->SetFreezeRotation(true);
    body->SetGravityScale(0);
  }
  hasJumped = false;
}

bool TwoD_PlatformerMovement::Held(const char* key) const {
  const InputSystem* input = GetWorld().GetSystem<InputSystem>();
  return input && input->KeyHeld(key);
}

Vec2 TwoD_PlatformerMovement::Velocity() const {
  const Body2D* body = entityRigidbody.Get();
  return body ? body->Velocity() : Vec2{};
}

bool TwoD_PlatformerMovement::IsGrounded() const {
  return Physics(GetWorld()).OverlapBox(GetNode().Position() + groundCheckPosition, groundCheckSize, 0, groundLayer) !=
         nullptr;
}

void TwoD_PlatformerMovement::OnPhysicsStep() {
  const float step = GetWorld().GetTime().fixed_delta;
  Vec2 v = Velocity();
  const float input = (Held("D") ? 1.0f : 0.0f) - (Held("A") ? 1.0f : 0.0f);
  const float target = input * speed;
  const float rate = std::fabs(target) > 0.01f ? accelerationSpeed : decelerationSpeed;
  // The change shrinks with the gap to the target, so the speed eases in: from 0 towards 10 at
  // rate 7 and a 0.02 s step, it gains 10 * 7 * 0.02 = 1.4.
  v.x = MoveTowards(v.x, target, std::fabs(target - v.x) * rate * step);

  const bool grounded = IsGrounded();
  if (grounded) {
    coyoteTimer = coyoteTime;
    hasJumped = false;
  } else {
    coyoteTimer -= step;
  }
  if ((Held("Space") || Held("W")) && coyoteTimer > 0 && !hasJumped) {
    v.y = jumpForce;
    hasJumped = true;
    // Emptying the timer ends the grace period, so one jump cannot be followed by another in the
    // air.
    coyoteTimer = 0;
  }
  v.x = std::clamp(v.x, -maxXVelocity, maxXVelocity);
  v.y = std::clamp(v.y, -maxYVelocity, maxYVelocity);
  // The v.y test lets a jump begun in this step keep its upward speed instead of being pressed
  // down.
  if (grounded && v.y <= 0) {
    v.y = groundingForce;
  } else {
    v.y -= Gravity * step;
  }
  SetVelocity(v);
}

void TwoD_PlatformerMovement::SetVelocity(Vec2 velocity) {
  if (Body2D* body = entityRigidbody.Get()) body->SetVelocity(velocity);
}

void TwoD_PlatformerMovement::SetXVelocity(float x) { SetVelocity({x, Velocity().y}); }

void TwoD_PlatformerMovement::SetYVelocity(float y) { SetVelocity({Velocity().x, y}); }

}  // namespace tw
