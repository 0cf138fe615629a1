#pragma once

#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/pointer_handler.hpp"

namespace tw {

/// The hub's on-screen stick: drags on its outer circle become two axes in [-1, 1], each clamped on its own (a
/// corner gives (1, 1)), and the knob follows inside the circle. The outer circle's pivot sits on a corner, which
/// centres the axis formula.
class Joystick : public Component, public PointerHandler {
 public:
  void OnStart() override;
  std::string_view TypeName() const override { return "Joystick"; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void ResetJoystick();

  bool IsTouched = false;
  Handle<Image> JoystickOutCircle;
  Handle<Image> Stick;
  float Horizontal = 0;
  float Vertical = 0;
  Vec2 InputDirection;
  Vec2 _position;

 private:
  void DragStep(const PointerEvent& event);
};

}  // namespace tw
