#include "processing/mouse_speed.hpp"

#include "platform/core/world.hpp"
#include "platform/input/input_system.hpp"

namespace tw {

Vec2 PointerPosition(const World& world) {
  const InputSystem* input = world.GetSystem<InputSystem>();
  return input ? input->Pointer().position : Vec2{};
}

bool PointerHeldOnWorld(const World& world) {
  const InputSystem* input = world.GetSystem<InputSystem>();
  return input && input->WorldPointer().held;
}

void MouseSpeed::OnStart() { lastMousePosition = PointerPosition(GetWorld()); }

void MouseSpeed::OnFrame() { Measure(PointerPosition(GetWorld()), GetWorld().GetTime().delta); }

void MouseSpeed::Measure(Vec2 pointer, float dt) {
  mouseDelta = pointer - lastMousePosition;
  lastMousePosition = pointer;
  // A frame without game time (the ad break) measures nothing, so no endless peak is held once time resumes.
  if (!(dt > 0)) return;
  float s = mouseDelta.Length() / dt;
  if (s > maxSpeed) {
    maxSpeed = s;
    dropTimer = timeToReset;
  } else {
    dropTimer -= dt;
    if (dropTimer <= 0) {
      maxSpeed = s;
      dropTimer = timeToReset;
    } else {
      s = maxSpeed;
    }
  }
  mouseSpeed = s;
}

}  // namespace tw
