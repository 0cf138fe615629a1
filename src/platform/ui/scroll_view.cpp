/*
 * Turns vertical drags into a content offset and lets the content glide on after release. The
 * pointer callbacks maintain dragging_ and velocity_, and OnFrame moves the content only while no
 * drag is active. Both paths go through MoveBy, which keeps the offset between 0 and MaxScroll.
 */
#include "platform/ui/scroll_view.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/canvas.hpp"

namespace tw {
namespace {

// Below this speed (canvas units per second) a fling has stopped.
constexpr float kRestSpeed = 1;
// A drag's speed is blended over recent moves, so one jittery move does not decide the fling.
constexpr float kVelocityBlend = 0.5f;

}  // namespace

RectTransform* ScrollView::Viewport() const {
  if (RectTransform* v = viewport.Get()) return v;
  return GetNode().GetComponent<RectTransform>();
}

float ScrollView::CanvasScale() const {
  Canvas* c = GetNode().GetComponentInParent<Canvas>();
  return c ? c->ScaleFactor() : 1;
}

float ScrollView::MaxScroll() const {
  RectTransform* v = Viewport();
  RectTransform* c = content.Get();
  if (!v || !c) return 0;
  // Content shorter than the viewport yields 0, which pins it to the top.
  return std::max(0.0f, c->Size().y - v->Size().y);
}

void ScrollView::MoveBy(float dy) {
  RectTransform* c = content.Get();
  if (!c) return;
  float y = std::clamp(c->anchor_offset.y + dy, 0.0f, MaxScroll());
  if (y == c->anchor_offset.y && dy != 0) velocity_ = 0;  // hit an end
  c->anchor_offset.y = y;
}

void ScrollView::OnPointerDown(const PointerEvent&) {
  dragging_ = true;
  velocity_ = 0;
  last_drag_time_ = GetWorld().GetTime().real_time;
}

void ScrollView::OnDrag(const PointerEvent& e) {
  float dy = e.delta.y / CanvasScale();
  MoveBy(dy);
  double now = GetWorld().GetTime().real_time;
  double dt = now - last_drag_time_;
  // The division is skipped when the clock has not advanced since the last move. Otherwise 30
  // units in 0.1 s is 300 per second, and from rest the blend gives 150.
  if (dt > 1e-6) velocity_ = Lerp(velocity_, static_cast<float>(dy / dt), kVelocityBlend);
  last_drag_time_ = now;
}

void ScrollView::OnPointerUp(const PointerEvent&) { dragging_ = false; }

void ScrollView::OnFrame() {
  if (dragging_ || velocity_ == 0) return;
  float dt = GetWorld().GetTime().unscaled_delta;
  MoveBy(velocity_ * dt);
  // Raising the rate to the frame time makes the decay independent of frame rate: two frames of
  // 0.5 s leave the same share of speed as one of 1 s.
  velocity_ *= std::pow(deceleration_rate, dt);
  if (std::fabs(velocity_) < kRestSpeed) velocity_ = 0;
}

}  // namespace tw
