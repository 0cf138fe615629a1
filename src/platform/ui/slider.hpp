#pragma once

#include "platform/core/event.hpp"
#include "platform/core/handle.hpp"
#include "platform/ui/pointer_handler.hpp"
#include "platform/ui/rect_transform.hpp"

namespace tw {

/// A horizontal value bar from left (min) to right (max). The fill rectangle stretches from its parent's left edge
/// to the value; the optional handle sits at the value. A press or drag on the slider's rectangle sets the value
/// when it is interactable.
class Slider : public Component, public PointerHandler {
 public:
  Handle<RectTransform> fill_rect;
  Handle<RectTransform> handle_rect;
  bool interactable = true;
  bool whole_numbers = false;
  Event<float> on_value_changed;

  std::string_view TypeName() const override { return "Slider"; }
  void OnEnable() override { Refresh(); }

  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  void SetRange(float min_value, float max_value);
  float Value() const { return value_; }
  /// Clamped to the range (and rounded with whole_numbers); listeners hear a real change only.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  /// 0 at min, 1 at max.
  float NormalizedValue() const;

  void OnPointerDown(const PointerEvent& e) override { SetFromPointer(e.position); }
  void OnDrag(const PointerEvent& e) override { SetFromPointer(e.position); }

 private:
  float Clamped(float v) const;
  void SetFromPointer(Vec2 screen);
  void Refresh();
  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
};

}  // namespace tw
