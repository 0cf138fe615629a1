#pragma once

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace tw {

class World;
class RectTransform;

/// A screen overlay for UI: its node's rectangle covers the window, measured in reference units. The scale factor
/// blends the width and height ratios to the reference in log space (`match` 0: width, 1: height), so a taller or
/// wider window keeps the layout's proportions. Canvases draw in `sort_order`, higher on top.
class Canvas : public Component {
 public:
  Vec2 reference_resolution{1080, 1920};
  float match = 0.5f;
  int sort_order = 0;

  std::string_view TypeName() const override { return "Canvas"; }
  void OnCreate() override;

  /// Screen pixels per canvas unit.
  float ScaleFactor() const;
  /// The window's size in canvas units.
  Vec2 Size() const;
  Vec2 ScreenSize() const;
  RectTransform& Rect();
};

/// A new node carrying a canvas and its root rectangle, at the root of the scene being built.
Canvas& CreateCanvas(World& world, const std::string& name, int sort_order = 0);

}  // namespace tw
