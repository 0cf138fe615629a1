/*
 * Accumulates smoothed drag into yaw and clamped pitch; without a drag the input is zero, so the
 * turn eases out instead of stopping dead.
 */
#include "fishing/first_person_look.hpp"

#include <algorithm>

namespace tw {

void FirstPersonLook::OnPhysicsStep() {
  const MoveCamUI* area = moveCamUI.Get();
  const Vec2 raw = area && area->CheckDrag() ? area->Delta() : Vec2{};
  frameVelocity = Vec2::Lerp(frameVelocity, raw * sensitivity, Clamp01(1 / smoothing));
  velocity += frameVelocity;
  velocity.y = std::clamp(velocity.y, -90.0f, 90.0f);
  if (Node* body = character.Get()) body->SetLocalRotation(velocity.x);
}

}  // namespace tw
