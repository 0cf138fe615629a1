#pragma once

#include "platform/core/event.hpp"
#include "platform/core/handle.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/pointer_handler.hpp"

namespace tw {

/// A tappable element. A click is a press and a release both on the button while it is interactable, its
/// component enabled and every canvas group above interactable; the listeners of on_click run once per click.
/// The target graphic (the one on the button's node unless set) shows the normal, pressed and disabled tints.
class Button : public Component, public PointerHandler {
 public:
  Event<> on_click;
  Handle<Graphic> target_graphic;
  Color normal_tint = Color::White();
  Color pressed_tint = {0.78f, 0.78f, 0.78f, 1};
  Color disabled_tint = {0.78f, 0.78f, 0.78f, 0.5f};

  std::string_view TypeName() const override { return "Button"; }
  void OnEnable() override { RefreshTint(); }
  void OnDisable() override;
  void OnFrame() override { RefreshTint(); }

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  /// Interactable, enabled, active, and allowed by the canvas groups above.
  bool IsInteractable() const;
  bool IsPressed() const { return pressed_; }

  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerCancel() override;
  bool WantsDrag() const override { return false; }

 private:
  Graphic* Target() const;
  bool Inside(Vec2 screen) const;
  void RefreshTint();
  bool interactable_ = true;
  bool pressed_ = false;  // a press began here and has not ended
  bool inside_ = false;   // the pressing pointer is over the button
};

}  // namespace tw
