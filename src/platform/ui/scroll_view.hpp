#pragma once

#include "platform/core/handle.hpp"
#include "platform/ui/pointer_handler.hpp"
#include "platform/ui/rect_transform.hpp"

namespace tw {

/// Scrolls a tall content rectangle vertically inside a viewport (give the viewport a RectMask). The content is
/// anchored at the viewport's top with its pivot on its top edge, so its anchored y runs from 0 (top) to
/// content height - viewport height (bottom). A drag moves it with the finger; on release it keeps the drag's
/// speed and slows down (deceleration_rate is the share of speed left after one second), on real time.
class ScrollView : public Component, public PointerHandler {
 public:
  Handle<RectTransform> viewport;  // empty: this element's own rectangle
  Handle<RectTransform> content;
  float deceleration_rate = 0.135f;

  std::string_view TypeName() const override { return "ScrollView"; }
  void OnFrame() override;

  /// The furthest the content can scroll, in canvas units.
  float MaxScroll() const;
  float Velocity() const { return velocity_; }
  bool Dragging() const { return dragging_; }

  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

 private:
  RectTransform* Viewport() const;
  float CanvasScale() const;
  void MoveBy(float dy);
  bool dragging_ = false;
  float velocity_ = 0;  // canvas units per second
  double last_drag_time_ = 0;
};

}  // namespace tw
