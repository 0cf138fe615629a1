/*
 * Matches the canvas's reference resolution to the current screen size, at creation and on every
 * frame.
 */
#include "content/hub_pixel_canvas.hpp"

#include "platform/core/node.hpp"
#include "platform/ui/canvas.hpp"

namespace tw::content {

void HubPixelCanvas::Fit() {
  if (auto* canvas = GetNode().GetComponent<Canvas>()) {
    canvas->reference_resolution = canvas->ScreenSize();
    canvas->match = 0;
  }
}

}  // namespace tw::content
