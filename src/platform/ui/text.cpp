#include "platform/ui/text.hpp"

#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"

namespace tw {

void Text::DrawUi(RenderContext& context, float alpha, float screen_height) {
  Color c = DrawColor(alpha);
  RectTransform* rect = Rect();
  if (c.a <= 0 || text.empty() || !rect) return;
  Canvas* canvas = rect->GetCanvas();
  float factor = (canvas ? canvas->ScaleFactor() : 1) * rect->Scale().y;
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
