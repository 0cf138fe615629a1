/*
 * Sizes a canvas in reference units: the pixel size divided by a scale factor blended from both
 * axes.
 */
#include "platform/ui/canvas.hpp"

#include <cmath>

#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/render/render_system.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_system.hpp"

namespace tw {

void Canvas::OnCreate() {
  if (!GetNode().GetComponent<RectTransform>()) GetNode().AddComponent<RectTransform>();
  UiSystem::Ensure(GetWorld());
}

Vec2 Canvas::ScreenSize() const {
  if (auto* r = GetWorld().GetSystem<RenderSystem>()) {
    Vec2 s = r->Backend().PixelSize();
    // A zero or negative size would break the logarithms in ScaleFactor, so the default size
    // stands in.
    if (s.x > 0 && s.y > 0) return s;
  }
  return {static_cast<float>(kDefaultWidth), static_cast<float>(kDefaultHeight)};
}

float Canvas::ScaleFactor() const {
  Vec2 screen = ScreenSize();
  float lw = std::log2(screen.x / reference_resolution.x);
  float lh = std::log2(screen.y / reference_resolution.y);
  // Blending logarithms makes opposite ratios cancel: at twice the reference width, half its
  // height and match 0.5, lw is 1 and lh is -1, giving scale 1, where a plain average gives 1.25.
  // Match 0 follows the width, 1 the height.
  return std::exp2(Lerp(lw, lh, Clamp01(match)));
}

Vec2 Canvas::Size() const { return ScreenSize() / ScaleFactor(); }

RectTransform& Canvas::Rect() {
  auto* r = GetNode().GetComponent<RectTransform>();
  return r ? *r : *GetNode().AddComponent<RectTransform>();
}

Canvas& CreateCanvas(World& world, const std::string& name, int sort_order) {
  Node* node = world.CreateNode(name);
  node->AddComponent<RectTransform>();
  Canvas* canvas = node->AddComponent<Canvas>();
  canvas->sort_order = sort_order;
  return *canvas;
}

}  // namespace tw
