/*
 * Records the pointer's latest movement during a drag and eases delta towards it on each physics
 * step.
 */
#include "fishing/move_cam_ui.hpp"

#include "platform/core/world.hpp"
#include "platform/ui/rect_transform.hpp"

namespace tw {

void MoveCamUI::OnPointerDown(const PointerEvent& event) {
  drag = true;
  OnDrag(event);
}

void MoveCamUI::OnDrag(const PointerEvent& event) {
  const Image* area = imgCamControlArea.Get();
  const RectTransform* rect = area ? area->GetNode().GetComponent<RectTransform>() : nullptr;
  Vec2 local;
  // The conversion serves only as a test; local itself is not used.
  if (rect && rect->ScreenToLocal(event.position, local)) lastpos = event.delta;
}

void MoveCamUI::OnPointerUp(const PointerEvent&) { drag = false; }

void MoveCamUI::ResetCam() {
  drag = false;
  delta = {};
}

void MoveCamUI::OnPhysicsStep() {
  // With speed 10 and a step of 0.02 s, delta covers 0.2 of the remaining gap per step; the clamp
  // prevents overshoot.
  delta = Vec2::Lerp(delta, lastpos, Clamp01(speed * GetWorld().GetTime().fixed_delta));
}

}  // namespace tw
