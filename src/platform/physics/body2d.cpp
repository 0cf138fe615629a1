/*
 * Keeps a body's settings on the component and passes them on to the Box2D body whenever one
 * exists. Until then the stored values stand in, so setters work before the body is made. Enabling
 * and disabling register and withdraw the component with the world's physics system, which
 * OnCreate must have looked up first. Angles are degrees here and radians in Box2D.
 */
#include "platform/physics/body2d.hpp"

#include "platform/core/node.hpp"
#include "platform/physics/box2d_math.hpp"
#include "platform/physics/physics_system.hpp"

namespace tw {

using physics_detail::FromB2;
using physics_detail::ToB2;

void Body2D::OnCreate() { system_ = &Physics(GetWorld()); }
void Body2D::OnEnable() { system_->Add(*this); }
void Body2D::OnDisable() { system_->Remove(*this); }
void Body2D::OnDestroy() { system_->Remove(*this); }

void Body2D::SetType(BodyType type) {
  type_ = type;
  // Before OnCreate there is no system yet, and the stored type is enough.
  if (system_) system_->Retype(*this);
}

// The live body is asked first, because the simulation changes its velocity without going through
// SetVelocity.
Vec2 Body2D::Velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_; }

void Body2D::SetVelocity(Vec2 velocity) {
  velocity_ = velocity;
  if (body_) body_->SetLinearVelocity(ToB2(velocity));
}

float Body2D::AngularVelocity() const { return body_ ? body_->GetAngularVelocity() * kRadToDeg : angular_velocity_; }

void Body2D::SetAngularVelocity(float degrees_per_second) {
  // The library still turns a fixed-rotation body that has a spin; frozen means it does not turn at all.
  if (freeze_rotation_) degrees_per_second = 0;
  angular_velocity_ = degrees_per_second;
  if (body_) body_->SetAngularVelocity(degrees_per_second * kDegToRad);
}

void Body2D::SetGravityScale(float scale) {
  gravity_scale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

void Body2D::SetFreezeRotation(bool freeze) {
  freeze_rotation_ = freeze;
  // Clears the stored spin as well, so AngularVelocity reports 0 even while there is no body.
  if (freeze) angular_velocity_ = 0;
  if (body_) body_->SetFixedRotation(freeze);  // also stops any spin
}

void Body2D::SetPosition(Vec2 world_position) {
  GetNode().SetPosition(world_position);
  // The node moves first, then the system brings the body into line with it.
  if (system_) system_->SyncBody(*this);
}

void Body2D::SetRotation(float world_degrees) {
  GetNode().SetRotation(world_degrees);
  if (system_) system_->SyncBody(*this);
}

Vec2 Body2D::Position() const { return GetNode().Position(); }

}  // namespace tw
