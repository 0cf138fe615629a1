/*
 * Converts pointer positions into stick axes. Press and drag share DragStep, which maps the screen
 * point into the outer circle, scales it by the circle's size and derives the axes, the direction
 * and the knob's offset; release zeroes them all through ResetJoystick.
 */
#include "fishing/joystick.hpp"

#include <algorithm>
#include <cmath>

#include "fishing/tutorial_menu.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/ui/rect_transform.hpp"

namespace tw {

namespace {

RectTransform* RectOf(const Handle<Image>& image) {
  Image* i = image.Get();
  return i ? i->GetNode().GetComponent<RectTransform>() : nullptr;
}

// With the pivot on the far corner of an axis local points run from -size to 0, otherwise from 0 to size.
float Axis(float position, float pivot) {
  // Both pivots give the same axis: three quarters along, pivot 0 sees 0.75 and gives 1.5 - 1 =
  // 0.5, while pivot 1 sees -0.25 and gives -0.5 + 1 = 0.5.
  const float s = std::fabs(pivot - 1) < 0.01f ? 1.0f : -1.0f;
  return std::clamp(2 * position + s, -1.0f, 1.0f);
}

}  // namespace

void Joystick::OnStart() {
  if (!JoystickOutCircle) Log::Error("Missing JoystickOutCircle image");
  if (!Stick) Log::Error("Missing Stick image");
  InputDirection = {};
}

void Joystick::OnPointerDown(const PointerEvent& event) {
  DragStep(event);
  IsTouched = true;
}

void Joystick::OnDrag(const PointerEvent& event) { DragStep(event); }

void Joystick::OnPointerUp(const PointerEvent&) { ResetJoystick(); }

void Joystick::DragStep(const PointerEvent& event) {
  TutorialMenu::AdvanceAtStickStep();
  RectTransform* circle = RectOf(JoystickOutCircle);
  Vec2 local;
  // A point that cannot be converted keeps the previous axes and knob.
  if (!circle || !ScreenToRectLocal(*circle, event.position, local)) return;
  const Vec2 size = circle->Size();
  // A circle without extent would make the division below meaningless.
  if (size.x <= 0 || size.y <= 0) return;
  _position = {local.x / size.x, local.y / size.y};
  Horizontal = Axis(_position.x, circle->pivot.x);
  Vertical = Axis(_position.y, circle->pivot.y);
  InputDirection = {Horizontal, Vertical};
  // Only the combined direction is shortened: a corner gives about (0.71, 0.71) here while
  // Horizontal and Vertical stay at 1.
  if (InputDirection.Length() > 1) InputDirection = InputDirection.Normalized();
  // The knob travels at most a third of the circle's size, about 93 units for a width of 280.
  if (RectTransform* knob = RectOf(Stick))
    knob->anchor_offset = {InputDirection.x * size.x / 3, InputDirection.y * size.y / 3};
}

void Joystick::ResetJoystick() {
  Horizontal = 0;
  Vertical = 0;
  InputDirection = {};
  if (RectTransform* knob = RectOf(Stick)) knob->anchor_offset = {};
  IsTouched = false;
}

}  // namespace tw
