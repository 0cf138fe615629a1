#pragma once

#include <string_view>
#include <vector>

#include "platform/core/handle.hpp"
#include "platform/paint/paint_mask.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace tw {

class PaintBrush;

/// A sprite with a mask over it that brushes paint once it is activated. The mask is drawn on top: each painted
/// cell in `paint_color`, or, with a clear paint colour (the default), the sprite is wiped away there (squid ink
/// rubbed off). Only the sprite's visible shape counts, so the ratio is the painted share of what is seen.
/// While a mask exists the sprite is drawn unturned and unflipped.
class PaintableSprite : public SpriteRenderer {
 public:
  /// Mask cells along the sprite's longer side.
  int resolution = 64;
  Color paint_color = Color::Clear();

  /// Starts a fresh, unpainted mask over the current sprite; brushes paint from the next after-frame on.
  void Activate();
  /// Brushes stop painting; the mask stays as it is, and stays drawn.
  void Deactivate() { active_ = false; }
  bool IsActive() const { return active_; }
  /// The painted share in [0, 1]: 0 before the first activation.
  float PaintedRatio() const { return mask_.Ratio(); }
  const PaintMask& Mask() const { return mask_; }

  /// What a brush does: paints every cell whose centre lies within `radius` of the segment from `from` to `to`
  /// (world units). Nothing happens while inactive.
  void PaintStroke(Vec2 from, Vec2 to, float radius);

  void OnAfterFrame() override;
  void Draw(RenderContext& context, const Camera2D& camera) override;
  std::string_view TypeName() const override { return "PaintableSprite"; }

 private:
  /// The sprite's rectangle in its node's space.
  void LocalRect(Vec2& min, Vec2& size) const;

  struct Stroke {
    Handle<PaintBrush> brush;
    Vec2 last;
  };
  PaintMask mask_;
  bool active_ = false;
  std::vector<Stroke> strokes_;  // brushes that painted last frame, and where they were
};

}  // namespace tw
