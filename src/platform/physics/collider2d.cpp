/*
 * Ties a collider to the physics system and answers shape questions from its current world
 * geometry. OnCreate finds the system and takes an id; enabling and disabling then add and remove
 * the collider. Shape setters in derived classes end in ShapeChanged, which forces a sync.
 */
#include "platform/physics/collider2d.hpp"

#include <box2d/box2d.h>

#include "platform/core/node.hpp"
#include "platform/physics/physics_system.hpp"

namespace tw {

void Collider2D::OnCreate() {
  system_ = &Physics(GetWorld());
  id_ = system_->NextColliderId();
}

void Collider2D::OnEnable() { system_->Add(*this); }
void Collider2D::OnDisable() { system_->Remove(*this); }
void Collider2D::OnDestroy() { system_->Remove(*this); }

void Collider2D::SetTrigger(bool trigger) {
  trigger_ = trigger;
  // Flips the existing fixtures in place; the shape itself needs no rebuild.
  for (b2Fixture* f : fixtures_) f->SetSensor(trigger);
}

int Collider2D::Layer() const { return GetNode().Layer(); }

Bounds2D Collider2D::Bounds() const {
  if (auto b = WorldGeometry().Bounds()) return *b;
  Vec2 at = GetNode().Position();
  return {at, at};
}

Vec2 Collider2D::ClosestPoint(Vec2 p) const {
  ShapeGeometry g = WorldGeometry();
  return g.Bounds() ? g.ClosestPoint(p) : GetNode().Position();
}

void Collider2D::ShapeChanged() {
  // Without a system, before OnCreate, the new setting is simply kept.
  if (system_) system_->Sync(*this, true);
}

}  // namespace tw
