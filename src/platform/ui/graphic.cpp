/*
 * Gives drawn elements their final colour and their rectangle in surface pixels.
 */
#include "platform/ui/graphic.hpp"

#include "platform/core/node.hpp"
#include "platform/ui/rect_transform.hpp"

namespace tw {

RectTransform* Graphic::Rect() const { return GetNode().GetComponent<RectTransform>(); }

Color Graphic::DrawColor(float alpha) const {
  return {color.r * state_tint_.r, color.g * state_tint_.g, color.b * state_tint_.b, color.a * state_tint_.a * alpha};
}

PixelRect Graphic::SurfaceRect(float screen_height) const {
  RectTransform* rect = Rect();
  if (!rect) return {};
  ScreenRect r = rect->GetScreenRect();
  // Screen y grows upwards and surface y downwards, so the top edge max.y becomes y: on a height
  // of 1000, a span of 200 to 300 starts at 700.
  return {r.min.x, screen_height - r.max.y, r.max.x - r.min.x, r.max.y - r.min.y};
}

}  // namespace tw
