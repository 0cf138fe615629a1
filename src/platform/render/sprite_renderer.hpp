#pragma once

#include "platform/render/sprite.hpp"
#include "platform/render/world_renderer.hpp"

namespace tw {

/// Draws a sprite at its node: pivot on the node's position, sized by the sprite's pixels per unit times the node's
/// scale (a negative scale mirrors), turned by the node's rotation, tinted by `color` (alpha included).
class SpriteRenderer : public WorldRenderer {
 public:
  SpriteRef sprite;
  Color color = Color::White();
  bool flip_x = false;
  bool flip_y = false;

  SpriteRenderer() = default;
  explicit SpriteRenderer(SpriteRef s) : sprite(std::move(s)) {}
  std::string_view TypeName() const override { return "SpriteRenderer"; }

  void Draw(RenderContext& context, const Camera2D& camera) override;
  /// The drawn size in world units.
  Vec2 WorldSize() const;
};

}  // namespace tw
