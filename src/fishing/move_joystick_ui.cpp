/*
 * Moves the joystick's frame to the press, then hands drags and the release to the Joystick, which
 * computes the axes.
 */
#include "fishing/move_joystick_ui.hpp"

#include "fishing/joystick.hpp"
#include "platform/core/node.hpp"

namespace tw {

void MoveJoystickUI::OnPointerDown(const PointerEvent& event) {
  Image* area = imgCamControlArea.Get();
  RectTransform* frame = rectJoystick.Get();
  auto* area_rect = area ? area->GetNode().GetComponent<RectTransform>() : nullptr;
  Vec2 local;
  if (!area_rect || !frame || !ScreenToRectLocal(*area_rect, event.position, local)) return;
  // A press at (500, 300) puts the lower-left corner at (360, 160), so the circle's centre lies
  // under the finger.
  frame->anchor_offset = {event.position.x - kFingerOffset, event.position.y - kFingerOffset};
}

void MoveJoystickUI::OnDrag(const PointerEvent& event) {
  if (Joystick* stick = joystick.Get()) stick->OnDrag(event);
}

void MoveJoystickUI::OnPointerUp(const PointerEvent& event) {
  if (RectTransform* frame = rectJoystick.Get())
    if (RectTransform* rest = rectNormal.Get()) frame->anchor_offset = rest->anchor_offset;
  // Passed on even when the frame is gone, so the axes return to zero.
  if (Joystick* stick = joystick.Get()) stick->OnPointerUp(event);
}

}  // namespace tw
