/*
 * Turns pointer events into a pressed state, a tint and clicks. A press sets pressed_ and inside_,
 * a drag updates inside_, and a release or cancel clears pressed_; each then refreshes the tint
 * from that state.
 */
#include "platform/ui/button.hpp"

#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/rect_transform.hpp"

namespace tw {

Graphic* Button::Target() const {
  if (Graphic* g = target_graphic.Get()) return g;
  return GetNode().GetComponent<Graphic>();
}

bool Button::Inside(Vec2 screen) const {
  auto* rect = GetNode().GetComponent<RectTransform>();
  return rect && rect->GetScreenRect().Contains(screen);
}

bool Button::IsInteractable() const { return interactable_ && IsRunning() && CanvasGroup::Interactable(GetNode()); }

void Button::SetInteractable(bool interactable) {
  interactable_ = interactable;
  // Forgets the press, so enabling the button again before the release gives no click.
  if (!interactable) pressed_ = false;
  RefreshTint();
}

void Button::RefreshTint() {
  Graphic* g = Target();
  if (!g) return;
  if (!IsInteractable())
    g->SetStateTint(disabled_tint);
  else if (pressed_ && inside_)
    g->SetStateTint(pressed_tint);
  else
    g->SetStateTint(normal_tint);
}

void Button::OnDisable() {
  pressed_ = false;
  // Set directly, since RefreshTint would pick the disabled tint for a button that is not
  // interactable.
  if (Graphic* g = Target()) g->SetStateTint(normal_tint);
}

void Button::OnPointerDown(const PointerEvent& e) {
  pressed_ = IsInteractable();
  inside_ = Inside(e.position);
  RefreshTint();
}

void Button::OnDrag(const PointerEvent& e) {
  inside_ = Inside(e.position);
  RefreshTint();
}

void Button::OnPointerUp(const PointerEvent& e) {
  // Worked out before pressed_ is cleared, and tested afresh at the release position.
  bool click = pressed_ && Inside(e.position) && IsInteractable();
  pressed_ = false;
  RefreshTint();
  // Raised last, so listeners see the press already ended.
  if (click) World::Guard("button click", [&] { on_click.Raise(); });
}

void Button::OnPointerCancel() {
  pressed_ = false;
  RefreshTint();
}

}  // namespace tw
