#include "platform/ui/text.hpp"

#include <cmath>

#include "platform/ui/rect_transform.hpp"

namespace tw {

void Text::DrawUi(RenderContext& context, float alpha, float screen_height) {
  Color c = DrawColor(alpha);
  RectTransform* rect = Rect();
  if (c.a <= 0 || text.empty() || !rect) return;
  // Screen pixels per local unit: the canvas factor times every scale on the way up, so a popup that opens
  // by scaling its panel scales its labels with it.
  float factor = std::fabs(rect->LocalToScreen({0, 1}).y - rect->LocalToScreen({0, 0}).y);
  TextDraw d;
  d.text = text;
  d.pixel_size = font_size * factor;
  d.color = c;
  d.rect = SurfaceRect(screen_height);
  d.align = alignment;
  d.bold = bold;
  d.wrap = wrap;
  context.DrawText(d);
}

}  // namespace tw
