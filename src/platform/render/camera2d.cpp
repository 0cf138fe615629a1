/*
 * Converts between world units and pixels, with the node's position at the viewport's centre and
 * the orthographic size as half the view's height in units.
 */
#include "platform/render/camera2d.hpp"

#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/render/render_system.hpp"

namespace tw {

Vec2 Camera2D::ViewportSize() const {
  if (auto* r = GetWorld().GetSystem<RenderSystem>()) {
    Vec2 s = r->Backend().PixelSize();
    if (s.x > 0 && s.y > 0) return s;
  }
  return {static_cast<float>(kDefaultWidth), static_cast<float>(kDefaultHeight)};
}

float Camera2D::PixelsPerUnit() const {
  // The floor keeps a zero or negative size from dividing by zero or flipping the view. Size 5 in
  // a viewport 1000 pixels high gives 100 pixels per unit.
  float size = orthographic_size > 1e-4f ? orthographic_size : 1e-4f;
  return ViewportSize().y / (2 * size);
}

Vec2 Camera2D::HalfExtents() const {
  Vec2 v = ViewportSize();
  return Vec2{v.x, v.y} / (2 * PixelsPerUnit());
}

Vec2 Camera2D::ScreenToWorld(Vec2 screen) const {
  Vec2 v = ViewportSize();
  return GetNode().Position() + (screen - v * 0.5f) / PixelsPerUnit();
}

Vec2 Camera2D::WorldToScreen(Vec2 world) const {
  Vec2 v = ViewportSize();
  return (world - GetNode().Position()) * PixelsPerUnit() + v * 0.5f;
}

Vec2 Camera2D::WorldToSurface(Vec2 world) const {
  Vec2 s = WorldToScreen(world);
  // Surface y runs opposite to screen y: at height 1000, 200 becomes 800.
  return {s.x, ViewportSize().y - s.y};
}

// Takes the first running camera in the order FindComponents gives, or null when none runs.
Camera2D* Camera2D::Main(const World& world) {
  for (Camera2D* c : world.FindComponents<Camera2D>())
    if (c->IsRunning()) return c;
  return nullptr;
}

}  // namespace tw
