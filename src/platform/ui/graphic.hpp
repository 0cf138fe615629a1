#pragma once

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/render/render_context.hpp"

namespace tw {

class RectTransform;

/// Base of the drawn UI elements. A raycast target takes pointer presses over its rectangle; the state tint is
/// set by a button or slider on the same element (pressed, disabled) and multiplies the colour.
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycast_target = true;

  /// Draws into `context`; `alpha` is the product of the canvas groups above.
  virtual void DrawUi(RenderContext& context, float alpha, float screen_height) = 0;

  RectTransform* Rect() const;
  void SetStateTint(Color tint) { state_tint_ = tint; }
  Color StateTint() const { return state_tint_; }
  /// colour x state tint x alpha.
  Color DrawColor(float alpha) const;
  /// The element's screen rectangle in surface pixels (top-left origin).
  PixelRect SurfaceRect(float screen_height) const;

 private:
  Color state_tint_ = Color::White();
};

}  // namespace tw
