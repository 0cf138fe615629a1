#pragma once

#include "platform/render/sprite.hpp"
#include "platform/ui/graphic.hpp"

namespace tw {

/// A UI picture: a sprite stretched over the element's rectangle (a plain rectangle of `color` without one),
/// optionally filled only partly: horizontally or vertically from an edge, or radially around the centre.
class Image : public Graphic {
 public:
  enum class FillMethod { None, Horizontal, Vertical, Radial360 };
  /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: where the sweep starts, 0 bottom, 1 right,
  /// 2 top, 3 left.
  SpriteRef sprite;
  FillMethod fill_method = FillMethod::None;
  int fill_origin = 0;
  bool fill_clockwise = true;

  Image() = default;
  explicit Image(SpriteRef s) : sprite(std::move(s)) {}
  std::string_view TypeName() const override { return "Image"; }

  float FillAmount() const { return fill_amount_; }
  void SetFillAmount(float amount) { fill_amount_ = Clamp01(amount); }
  /// Sizes the rectangle to the sprite's own pixel size, one pixel per canvas unit.
  void SetNativeSize();

  void DrawUi(RenderContext& context, float alpha, float screen_height) override;

 private:
  void DrawRadial(RenderContext& context, PixelRect r, Color c);
  float fill_amount_ = 1;
};

}  // namespace tw
