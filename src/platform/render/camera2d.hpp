#pragma once

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace tw {

class World;

/// An orthographic 2D camera: it looks at its node's position and shows `orthographic_size` world units from the
/// centre of the screen to its top edge. Screen points are pixels from the bottom-left corner of the window, y up.
class Camera2D : public Component {
 public:
  float orthographic_size = 5;
  Color background = {0.08f, 0.2f, 0.3f, 1};

  std::string_view TypeName() const override { return "Camera2D"; }

  /// The render target's size in pixels (the default portrait size when the world has no renderer).
  Vec2 ViewportSize() const;
  float PixelsPerUnit() const;
  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec2 world) const;
  /// The same point in surface pixels (top-left origin), where drawing happens.
  Vec2 WorldToSurface(Vec2 world) const;
  /// Half the visible width and height in world units.
  Vec2 HalfExtents() const;

  /// The camera the world is drawn with: the first running one.
  static Camera2D* Main(const World& world);
};

}  // namespace tw
