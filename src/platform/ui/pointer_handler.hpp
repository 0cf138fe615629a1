#pragma once

#include "platform/input/input_event.hpp"

namespace tw {

/// Pointer callbacks of a UI component (a component also derives from this). The press goes to the handler
/// nearest the top-most element under the pointer; its drags and release go to the same handler.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  /// The press was handed to a handler above that scrolls (see WantsDrag); no up will follow.
  virtual void OnPointerCancel() {}
  /// False for handlers that only care about taps (buttons): once the pointer moves past a few pixels, the press
  /// passes to the nearest handler above that wants drags (a scroll view).
  virtual bool WantsDrag() const { return true; }
};

}  // namespace tw
