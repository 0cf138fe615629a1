/*
 * Turns the stored stick values, or the way home, into a body velocity every frame. While diving,
 * the hook first moves along its present facing and then turns, so a new stick direction affects
 * its travel one frame later. While retracting, the stick values are not read.
 */
#include "fishing/hook_movement.hpp"

#include <algorithm>
#include <cmath>

#include "fishing/game_manager.hpp"
#include "fishing/turn_towards.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/physics_system.hpp"

namespace tw {

namespace {

// Below this the stick is released: its "up" would be undefined, so the hook keeps its facing.
constexpr float kNoFacing = 1e-5f;

Vec2 Down(const Node& node) { return -node.TransformDirection({0, 1}).Normalized(); }

}  // namespace

void HookMovement::OnStart() {
  isRetracting = false;
  if (Body2D* body = rigidBody.Get()) body->SetGravityScale(0);
}

void HookMovement::OnFrame() {
  if (isRetracting) {
    PullBackStep();
  } else {
    HandlePlayerMovement();
  }
}

void HookMovement::HandlePlayerMovement() {
  ForwardStep();
  FacingStep();
}

void HookMovement::setDirection(float x, float y) {
  speedDirection = Vec2{x, y}.Length();
  // Negated because the hook's up points away from its travel. A stick at (0, -1) gives (0, 1),
  // hence a rotation of 90 - 90 = 0 and a dive along (0, -1).
  _for = {-x, -y};
}

void HookMovement::RetractHook(Node* point) {
  retractionPoint = Handle<Node>(point);
  isRetracting = true;
}

void HookMovement::SetVelocity(Vec2 velocity) {
  if (Body2D* body = rigidBody.Get()) body->SetVelocity(velocity);
}

void HookMovement::ForwardStep() {
  Node& hook = GetNode();
  const Vec2 down = Down(hook);
  const GameManager* manager = GameManager::Instance();
  const Node* top = manager ? manager->Trs_bound_top() : nullptr;
  const bool blocked = Physics(GetWorld()).RayCast(hook.Position(), down, 1, obstacles).has_value();
  // An obstacle within one unit ahead stops the hook only at or below the top marker. Above it the
  // hook goes on, so that the clamp below can bring it down.
  if (blocked && top && hook.Position().y <= top->Position().y) {
    SetVelocity({});
    return;
  }
  moveDirection = down * (moveSpeed * speedDirection);
  SetVelocity(moveDirection);
  if (top && hook.Position().y > top->Position().y) hook.SetPosition({hook.Position().x, top->Position().y});
}

void HookMovement::FacingStep() {
  if (_for.Length() < kNoFacing) return;
  GetNode().SetRotation(std::atan2(_for.y, _for.x) * kRadToDeg - 90);
}

void HookMovement::PullBackStep() {
  Node* point = retractionPoint.Get();
  if (!point) return;
  Node& hook = GetNode();
  const Vec2 direction = (point->Position() - hook.Position()).Normalized();
  moveDirection = direction * retractionSpeed;
  SetVelocity(moveDirection);
  // Right at the point there is no direction; atan2 would yield 0 and aim the hook at -90 degrees,
  // so it keeps its rotation.
  if (moveDirection.SqrLength() < 1e-10f) return;
  const float target = std::atan2(moveDirection.y, moveDirection.x) * kRadToDeg - 90;
  // The step is scaled by frame time: at speed 200 and 0.02 seconds it is 200 * 3 * 0.02 = 12
  // degrees.
  hook.SetRotation(TurnTowards(hook.Rotation(), target, rotationSpeed * 3 * GetWorld().GetTime().delta));
}

}  // namespace tw
