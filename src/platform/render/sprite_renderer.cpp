/*
 * Turns the node's transform into one SpriteDraw in surface pixels. WorldSize drops the sign of
 * the scale, so Draw has to bring mirroring back as flips.
 */
#include "platform/render/sprite_renderer.hpp"

#include <cmath>

#include "platform/core/node.hpp"
#include "platform/render/camera2d.hpp"
#include "platform/render/render_context.hpp"

namespace tw {

Vec2 SpriteRenderer::WorldSize() const {
  if (!sprite) return {};
  Vec2 scale = GetNode().WorldScale();
  Vec2 size = sprite->WorldSize();
  return {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
}

void SpriteRenderer::Draw(RenderContext& context, const Camera2D& camera) {
  if (!sprite || color.a <= 0) return;
  Vec2 scale = GetNode().WorldScale();
  SpriteDraw d;
  d.sprite = sprite.get();
  d.pivot_px = camera.WorldToSurface(GetNode().Position());
  d.size_px = WorldSize() * camera.PixelsPerUnit();
  // SpriteDraw angles run clockwise, so the node's rotation changes sign.
  d.angle = -GetNode().Rotation();
  // The two mirrorings cancel out: a flipped sprite under a negative scale is drawn unflipped on
  // that axis.
  d.flip_x = flip_x != (scale.x < 0);
  d.flip_y = flip_y != (scale.y < 0);
  d.color = color;
  d.material = DrawMaterial();
  context.DrawSprite(d);
}

}  // namespace tw
