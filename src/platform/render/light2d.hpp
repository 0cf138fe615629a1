#pragma once

#include "platform/render/world_renderer.hpp"

namespace tw {

/// A simple 2D point light: an additive glow of `color` x `intensity` at the node, fading to nothing at `radius`
/// world units. It brightens what was drawn before it, so sort it above what it lights.
class Light2D : public WorldRenderer {
 public:
  Color color = {1, 0.95f, 0.8f, 1};
  float intensity = 0.6f;
  float radius = 2;

  std::string_view TypeName() const override { return "Light2D"; }
  void Draw(RenderContext& context, const Camera2D& camera) override;
};

}  // namespace tw
