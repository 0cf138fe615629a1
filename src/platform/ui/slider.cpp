/*
 * Keeps a value inside a range and mirrors it into the anchors of the fill and handle. Pointer
 * input, SetRange and SetValue all end in SetValueWithoutNotify, which clamps and then refreshes
 * the visuals before a listener hears of the change.
 */
#include "platform/ui/slider.hpp"

#include <cmath>

#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/canvas_group.hpp"

namespace tw {

float Slider::Clamped(float v) const {
  if (std::isnan(v)) v = min_;
  // Ordering the ends first lets a reversed range work: with min 10 and max 0, an input of 12
  // becomes 10.
  v = std::fmin(std::fmax(v, std::fmin(min_, max_)), std::fmax(min_, max_));
  return whole_numbers ? std::round(v) : v;
}

void Slider::SetRange(float min_value, float max_value) {
  min_ = min_value;
  max_ = max_value;
  SetValue(value_);
}

float Slider::NormalizedValue() const {
  return std::fabs(max_ - min_) < 1e-9f ? 0.0f : Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = Clamped(value);
  Refresh();
}

void Slider::SetValue(float value) {
  float before = value_;
  SetValueWithoutNotify(value);
  // The comparison uses the clamped value, so setting 5 on a 0 to 1 slider already at 1 raises
  // nothing.
  if (value_ != before) World::Guard("slider value", [&] { on_value_changed.Raise(value_); });
}

void Slider::SetFromPointer(Vec2 screen) {
  if (!interactable || !CanvasGroup::Interactable(GetNode())) return;
  auto* rect = GetNode().GetComponent<RectTransform>();
  Vec2 local;
  if (!rect || !rect->ScreenToLocal(screen, local)) return;
  float width = rect->Size().x;
  if (width <= 0) return;
  // Local x is measured from the pivot, so the left edge is subtracted: at width 200 and pivot
  // 0.5, x = 50 gives (50 + 100) / 200 = 0.75.
  float t = Clamp01((local.x - rect->LocalMin().x) / width);
  SetValue(Lerp(min_, max_, t));
}

void Slider::Refresh() {
  float t = NormalizedValue();
  if (RectTransform* fill = fill_rect.Get()) {
    fill->anchor_min.x = 0;
    fill->anchor_max.x = t;
  }
  if (RectTransform* handle = handle_rect.Get()) handle->anchor_min.x = handle->anchor_max.x = t;
}

}  // namespace tw
